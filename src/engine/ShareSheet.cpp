/*
 * Records each request and reports success, as nothing is launched that could fail.
 */
#include "engine/ShareSheet.h"

namespace engine {

bool ShareSheet::Share(const Request& request) {
    Remember(request);
    return true;
}

std::string ShareSheet::Confirmation(const Request& request) const {
    return "Saved as " + request.file.string();
}

} // namespace engine
