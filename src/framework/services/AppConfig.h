#pragma once

namespace tamsel {

/// Application settings asset.
struct AppConfig {
    bool IsDebug = false;
};

}  // namespace tamsel
