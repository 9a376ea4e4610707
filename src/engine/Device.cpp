/*
 * Records the addresses and vibrations asked for without acting on them, and checks the form of
 * web addresses.
 */
#include "engine/Device.h"

#include <string_view>

#include "engine/Log.h"

namespace engine {

bool Device::IsWebAddress(const std::string& address) {
    const std::string_view text(address);
    const std::size_t scheme = text.starts_with("https://") ? 8 : text.starts_with("http://") ? 7 : 0;
    if (scheme == 0 || text.size() == scheme) return false;
    // Refuses spaces, control characters and bytes from 0x7f up. The casts matter where char is
    // signed, since such bytes would otherwise compare as negative.
    for (const char c : text)
        if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7f) return false;
    return true;
}

bool Device::OpenURL(const std::string& address) {
    Remember(address);
    Log::Info("Asked to open " + address);
    return true;
}

void Device::Vibrate() {
    ++m_Vibrations;
}

std::string Device::Version() const {
#ifdef QUILLMERE_VERSION
    return QUILLMERE_VERSION;
#else
    return "0.0.0";
#endif
}

} // namespace engine
