// The background writer: log lines cross to one thread of their own (the
// log writer thread) through a bounded, lossy queue, so that emitting a line
// never waits for the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sink.h"

namespace qvx::log {

class WriterGuard;

// A LineSink that queues lines for the writer thread, which hands them to
// the target in queue order, everything queued at a time in one
// write_lines call. A line that finds `capacity` lines outstanding (queued
// or being written) is dropped; the caller only takes a short lock. Lines
// written after the guard is released are dropped.
class AsyncWriter : public LineSink {
 public:
  static constexpr std::size_t kDefaultCapacity = 128000;

  struct Started;
  // Starts the writer thread in front of `target`. Fails, with the system's
  // reason, when the thread cannot be created.
  static std::expected<Started, std::string> start(std::shared_ptr<LineSink> target,
                                                   std::size_t capacity = kDefaultCapacity);

  void write_line(std::string_view line) override;
  // The lines in order under one lock; each is dropped or kept as
  // write_line would.
  void write_lines(std::string_view text, std::span<const std::size_t> ends) override;

  // The number of lines dropped so far because the queue was full or the
  // writer had stopped.
  std::uint64_t dropped() const;

  // The queue shared with the guard; opaque outside async_writer.cc.
  struct State;

 private:
  explicit AsyncWriter(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

// Owns log output threads (the writer thread, the console thread). Releasing
// it (or destroying it) lets each thread write everything still queued, then
// stops and joins it. Movable.
class WriterGuard {
 public:
  // A guard that owns nothing.
  WriterGuard() = default;
  // A guard whose release runs `release` once; `release` must let its thread
  // write what is queued, then stop and join it.
  explicit WriterGuard(std::function<void()> release);
  ~WriterGuard();
  WriterGuard(WriterGuard&&) noexcept;
  WriterGuard& operator=(WriterGuard&&) noexcept;
  WriterGuard(const WriterGuard&) = delete;
  WriterGuard& operator=(const WriterGuard&) = delete;

  // Takes over what `other` owns: release() then stops this guard's threads
  // first, then other's. `other` is left owning nothing.
  void adopt(WriterGuard&& other);

  // Drains and joins every owned thread, in order; later calls do nothing.
  void release();

 private:
  std::vector<std::function<void()>> releases_;
};

// The writer to hand to the file layer, and the guard for the entry point.
struct AsyncWriter::Started {
  std::shared_ptr<AsyncWriter> writer;
  WriterGuard guard;
};

}  // namespace qvx::log
