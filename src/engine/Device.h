#pragma once

#include <string>
#include <vector>

namespace engine {

// What the game asks of the device beyond the screen: opening an address in
// the browser, a short vibration and the application's version string. This
// base opens nothing and has no haptics; it keeps what was asked, so a run
// without a desktop (tests, tools) launches nothing. The desktop provides its
// own (Runtime::Provide<Device>).
class Device {
public:
    virtual ~Device() = default;

    // False when the address could not be handed on.
    virtual bool OpenURL(const std::string& address);
    virtual void Vibrate();
    virtual std::string Version() const;

    // https:// or http:// and a host, printable characters without spaces.
    static bool IsWebAddress(const std::string& address);

    const std::vector<std::string>& OpenedAddresses() const { return m_Opened; }
    int Vibrations() const { return m_Vibrations; }

protected:
    void Remember(const std::string& address) { m_Opened.push_back(address); }

private:
    std::vector<std::string> m_Opened;
    int m_Vibrations = 0;
};

} // namespace engine
