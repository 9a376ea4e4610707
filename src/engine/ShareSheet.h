#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The platform's sharing of one file with a text and a link
// (Runtime::Get<ShareSheet>()). This base hands nothing on: it keeps what was
// asked and reports the file as kept where it is, so tests and tools launch
// nothing. The desktop provides its own.
class ShareSheet {
public:
    struct Request {
        std::filesystem::path file;
        std::string text;
        std::string link;
    };

    virtual ~ShareSheet() = default;

    // False when the sheet could not be shown.
    virtual bool Share(const Request& request);
    // What the player is told once the sheet has been shown.
    virtual std::string Confirmation(const Request& request) const;

    const std::vector<Request>& Shared() const { return m_Shared; }

protected:
    void Remember(const Request& request) { m_Shared.push_back(request); }

private:
    std::vector<Request> m_Shared;
};

} // namespace engine
