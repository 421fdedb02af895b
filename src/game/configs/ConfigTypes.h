#pragma once

namespace Morvane::Configs {

/// Registers every configuration record's "$type" name with the asset database. Idempotent; also run
/// once during static initialisation, so loading works without an explicit call.
void RegisterConfigTypes();

}  // namespace Morvane::Configs
