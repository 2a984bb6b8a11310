#include "tui/layout.h"

#include <algorithm>

namespace qvx::tui {

std::vector<Rect> split(const Rect& area, Direction direction, std::span<const Constraint> constraints) {
  const bool vert = direction == Direction::Vertical;
  const std::uint32_t total = vert ? area.height : area.width;
  std::vector<std::uint32_t> size(constraints.size(), 0);

  std::uint32_t left = total;
  for (std::size_t i = 0; i < constraints.size(); ++i) {
    const Constraint& c = constraints[i];
    std::uint32_t want = 0;
    switch (c.kind) {
      case Constraint::Kind::Length:
      case Constraint::Kind::Min: want = c.a; break;
      case Constraint::Kind::Percentage: want = total * std::min<std::uint32_t>(c.a, 100) / 100; break;
      case Constraint::Kind::Ratio: want = c.b == 0 ? 0 : total * std::min(c.a, c.b) / c.b; break;
      case Constraint::Kind::Fill: want = 0; break;
    }
    size[i] = std::min(want, left);
    left -= size[i];
  }

  if (left > 0) {
    // Fill parts share by weight; without any, Min parts share equally.
    std::vector<std::uint32_t> weight(constraints.size(), 0);
    for (std::size_t i = 0; i < constraints.size(); ++i) {
      if (constraints[i].kind == Constraint::Kind::Fill) weight[i] = constraints[i].a;
    }
    std::uint64_t sum = 0;
    for (auto w : weight) sum += w;
    if (sum == 0) {
      for (std::size_t i = 0; i < constraints.size(); ++i) {
        if (constraints[i].kind == Constraint::Kind::Min) weight[i] = 1;
      }
      for (auto w : weight) sum += w;
    }
    if (sum > 0) {
      std::uint32_t given = 0;
      for (std::size_t i = 0; i < constraints.size(); ++i) {
        auto share = static_cast<std::uint32_t>(std::uint64_t{left} * weight[i] / sum);
        size[i] += share;
        given += share;
      }
      for (std::size_t i = 0; i < constraints.size() && given < left; ++i) {
        if (weight[i] > 0) {
          ++size[i];
          ++given;
        }
      }
    }
  }

  std::vector<Rect> parts;
  parts.reserve(constraints.size());
  std::uint32_t at = vert ? area.y : area.x;
  for (auto s : size) {
    auto pos = static_cast<std::uint16_t>(at);
    auto len = static_cast<std::uint16_t>(s);
    parts.push_back(vert ? Rect{area.x, pos, area.width, len} : Rect{pos, area.y, len, area.height});
    at += s;
  }
  return parts;
}

}  // namespace qvx::tui
