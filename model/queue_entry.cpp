/*
 * Converts a queued food to and from the dictionary form used in saves, with both directions using
 * the same keys.
 */
#include "model/queue_entry.hpp"

namespace rudoz {

Variant QueueEntry::to_variant() const {
    Dictionary d;
    d.set("maxvalue", Variant(maxvalue));
    d.set("thirstrate", Variant(thirstrate));
    d.set("hungerrate", Variant(hungerrate));
    d.set("tick", Variant(tick));
    d.set("current", Variant(current));
    d.set("itemcode", Variant(itemcode));
    d.set("rate", Variant(rate));
    d.set("texture", texture);
    // The two optional rates are written only when set, so their absence survives a round trip
    // instead of coming back as 0.
    if (absorbrate) d.set("absorbrate", Variant(*absorbrate));
    if (digestrate) d.set("digestrate", Variant(*digestrate));
    return Variant(std::move(d));
}

QueueEntry QueueEntry::from_variant(const Variant& v) {
    QueueEntry e;
    const Dictionary& d = v.dict();
    auto num = [&](const char* key, int64_t& out) {
        // The current value of the field doubles as the fallback for the conversion, so the
        // struct's defaults, such as a tick of 1, are stated in one place.
        if (const Variant* x = d.find(key)) out = x->as_int(out);
    };
    num("maxvalue", e.maxvalue);
    num("thirstrate", e.thirstrate);
    num("hungerrate", e.hungerrate);
    num("tick", e.tick);
    num("current", e.current);
    if (const Variant* x = d.find("itemcode")) e.itemcode = x->as_string();
    if (const Variant* x = d.find("rate")) e.rate = x->as_float(e.rate);
    if (const Variant* x = d.find("texture")) e.texture = *x;
    if (const Variant* x = d.find("absorbrate")) e.absorbrate = x->as_int();
    if (const Variant* x = d.find("digestrate")) e.digestrate = x->as_int();
    return e;
}

}  // namespace rudoz
