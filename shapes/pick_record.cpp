/*
 * Keeps the shared pick record, built on first use.
 */
#include "shapes/pick_record.h"

namespace tarn {

pickRecord& PickRecord() {
    static pickRecord record;
    return record;
}

void ResetPickRecord() { PickRecord() = pickRecord{}; }

}  // namespace tarn
