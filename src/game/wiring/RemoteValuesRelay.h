#pragma once

// Answers core's remote values with the remote configuration's typed reads, from the moment it is
// installed; a read while the scene has no remote configuration gives its fallback.
namespace RemoteValuesRelay {
void Install();
}
