#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/timer.hpp"

namespace rudoz {

class Digest;

// The repeating timer of one queued food, named by its entry id. Its wait
// follows the digestion or absorption speed; every cycle moves its entry on by
// "tick", and the timer frees itself when the entry is done or gone.
class QueueTimer : public Timer {
    RUDOZ_NODE(QueueTimer, Timer)
public:
    QueueTimer(Digest& digest, std::string id, uint64_t serial);
    std::string id;
    void update_wait_time();
    void _on_timeout();

private:
    friend class Digest;
    Digest& digest_;
    uint64_t serial_;
    size_t slot_hint_ = 0;  // where the entry stood last time
};

}  // namespace rudoz
