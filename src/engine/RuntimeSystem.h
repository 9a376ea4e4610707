#pragma once

namespace engine {

class Runtime;

// An engine service that takes part in the frame: input is read first,
// physics contacts are reported before the updates, and end-of-frame work runs
// after the late updates. Systems are stepped in registration order.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void BeginFrame(Runtime& /*runtime*/) {}
    virtual void BeforeUpdate(Runtime& /*runtime*/) {}
    virtual void AfterLateUpdate(Runtime& /*runtime*/) {}
    virtual void EndFrame(Runtime& /*runtime*/) {}
};

} // namespace engine
