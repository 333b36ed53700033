#pragma once

#include <string>

namespace window {

// The text of the further-set button for set `number` (3 to 10), Windows-1251 bytes:
// "ДРУГИЕ  НАСТРОЙКИ  УПРАВЛЕНИЯ  -  < ", the number, " >". The number is written in
// look-alike letters where the face has them: the Cyrillic "З" for 3, "Ч" for 4 and the
// Latin "IO" for 10; 5 to 9 are their digits.
std::string FurtherSetCaption(int number);

}  // namespace window
