// Reading and writing UTF-8 one character at a time.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

void AppendCharacter(std::string& text, char32_t character);

// Does nothing to an empty text.
void DropLastCharacter(std::string& text);

int CountCharacters(std::string_view text);

// Without the blanks of any script, the tabs and the line breaks at its ends.
std::string_view Trimmed(std::string_view text);

}  // namespace engine
