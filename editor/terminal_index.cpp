/*
 * Packs each component's place and terminal into one integer under the terminal's object, then
 * unpacks it on look-up.
 */
#include "editor/terminal_index.h"

#include "model/components/component.h"

TerminalIndex::TerminalIndex(const ComponentList& components)
    : places_(2 * static_cast<std::size_t>(components.Count())) {
  int place = 0;
  for (const auto& component : components) {
    places_.AddFirst(component->GetTerminal1(), 2 * place);
    places_.AddFirst(component->GetTerminal2(), 2 * place + 1);
    ++place;
  }
}

std::optional<TerminalPlace> TerminalIndex::Find(int32_t object) const {
  const int slot = places_.Find(object);
  // A negative slot means not found; slot 5 gives component 3, terminal 2.
  if (slot < 0) return std::nullopt;
  return TerminalPlace{slot / 2 + 1, slot % 2 + 1};
}
