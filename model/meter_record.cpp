/*
 * Turns the meters into a dictionary, into file text and back, expanding the one field list for
 * each, so names and order cannot drift apart. A field added to that list is saved, loaded and
 * found by name without a change here.
 */
#include "model/meter_record.hpp"

#include <string>

#include "engine/log.hpp"
#include "engine/value_file.hpp"

namespace rudoz {

Variant MeterRecord::to_variant() const {
    Dictionary d;
#define RUDOZ_METER_SET(name) d.set(#name, Variant(name));
    RUDOZ_METER_FIELDS(RUDOZ_METER_SET)
#undef RUDOZ_METER_SET
    return Variant(std::move(d));
}

void MeterRecord::write(ValueFileWriter& out) const {
    out.begin_dict();
#define RUDOZ_METER_WRITE(name) \
    out.key(#name);             \
    out.integer(name);
    RUDOZ_METER_FIELDS(RUDOZ_METER_WRITE)
#undef RUDOZ_METER_WRITE
    out.end();
}

MeterRecord MeterRecord::from_variant(const Variant& v, const MeterRecord& base) {
    MeterRecord m = base;
    if (!v.is_dict()) {
        log_warning("meter record: expected a dictionary, got " + v.type_name() + "; using fresh meters");
        return m;
    }
#define RUDOZ_METER_GET(name) \
    if (const Variant* x = v.dict().find(#name)) m.name = x->as_int(m.name);
    RUDOZ_METER_FIELDS(RUDOZ_METER_GET)
#undef RUDOZ_METER_GET
    return m;
}

// The pointer leads into this record: writing through it changes the meter, and it must not
// outlive the record.
int64_t* MeterRecord::field(std::string_view key) {
#define RUDOZ_METER_FIELD(name) \
    if (key == #name) return &name;
    RUDOZ_METER_FIELDS(RUDOZ_METER_FIELD)
#undef RUDOZ_METER_FIELD
    return nullptr;
}

}  // namespace rudoz
