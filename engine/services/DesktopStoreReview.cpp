/*
 * Writes the step it is given to the device records under "review".
 */
#include "engine/services/DesktopStoreReview.h"

#include "engine/services/DeviceRecords.h"

namespace engine {

void DesktopStoreReview::Note(const std::string& what) { DeviceRecords::Write("review", what); }

}  // namespace engine
