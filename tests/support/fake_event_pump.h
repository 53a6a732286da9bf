#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/event_pump.h"

namespace kaitentai {

// An event pump on a tick count that the test drives: every processing of events lets `msPerProcess`
// milliseconds pass, or, with `blocks` set, the whole wait it was offered, as a platform with no events
// pending that blocks until the time is up does.
class FakeEventPump : public EventPump {
 public:
  explicit FakeEventPump(std::uint32_t startTick = 0, std::uint32_t msPerProcess = 1)
      : now(startTick), msPerProcess(msPerProcess) {}

  std::uint32_t TickCount() override {
    reads.push_back(now);
    return now;
  }

  void ProcessPendingEvents(std::uint32_t waitMs) override {
    waits.push_back(waitMs);
    now += blocks ? waitMs : msPerProcess;
    if (onProcess) onProcess();
  }

  bool SweepCancelled() const override { return cancelled; }

  std::uint32_t now;
  std::uint32_t msPerProcess;
  bool blocks = false;
  bool cancelled = false;
  std::vector<std::uint32_t> reads;
  std::vector<std::uint32_t> waits;
  // Runs as the handlers of the pending events would: may cancel the sweep or draw on the board.
  std::function<void()> onProcess;
};

}  // namespace kaitentai
