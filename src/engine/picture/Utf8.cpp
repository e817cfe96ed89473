/*
 * Decodes and encodes UTF-8 on plain strings. TakeCharacter is the one decoder; CountCharacters
 * and Trimmed step through the text with it, so they agree on what a malformed sequence counts as.
 * DropLastCharacter instead walks back over the bytes.
 */
#include "engine/picture/Utf8.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// Blanks of every script, and the tabs and line breaks.
bool IsWhiteSpace(char32_t character) {
  return (character >= 0x09 && character <= 0x0D) || character == 0x20 || character == 0x85 ||
         character == 0xA0 || character == 0x1680 || (character >= 0x2000 && character <= 0x200A) ||
         character == 0x2028 || character == 0x2029 || character == 0x202F || character == 0x205F ||
         character == 0x3000;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the sequence's length: none for ASCII, two to four for a lead byte.
  // A single one marks a stray continuation byte.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // The shift binds first, so the mask keeps the lead's payload: E2 has length 3 and gives 2. With
  // 82 and AC it becomes 20AC.
  char32_t character = lead & 0x7F >> length;
  for (int taken = 1; taken < length; ++taken) {
    // The byte that breaks the sequence is not taken; it starts the next character.
    if (text.empty() || !IsContinuation(text.front())) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  return isSurrogate || character > 0x10FFFF ? kReplacement : character;
}

void AppendCharacter(std::string& text, char32_t character) {
  // Counts the continuation bytes: U+20AC needs two and is written as E2 82 AC.
  const int more = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeads[more] | character >> 6 * more);
  for (int rest = more - 1; rest >= 0; --rest)
    text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
}

void DropLastCharacter(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string_view Trimmed(std::string_view text) {
  // These starting values cross, so a text of blanks alone yields an empty view. In " a b " start
  // becomes 1 and end 4, which keeps the inner blank.
  std::size_t start = text.size(), end = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t at = text.size() - rest.size();
    if (IsWhiteSpace(TakeCharacter(rest))) continue;
    start = std::min(start, at);
    end = text.size() - rest.size();
  }
  return start < end ? text.substr(start, end - start) : std::string_view{};
}

}  // namespace engine
