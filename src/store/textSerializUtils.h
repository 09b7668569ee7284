#pragma once
// The binary codec of styled text, in five levels: the whole text, a paragraph, a run, a paragraph style
// and a text style, each with a writer and a reader. Versions 100 and 101 differ only in the styles:
// 101 adds the identifier to both and the attached value to text styles; any version but 101 is 100.
//
// The readers trust nothing they read: every count and length is checked against the bytes left in the
// stream before anything is made for it. A reader answers false when the payload could not be read whole
// (a count or length past its end, an attached value of an unknown kind); the objects then hold what was
// read before the damage.

#include <optional>

#include "platform/BinaryStream.h"
#include "store/ddDepot.h"
#include "text/hyperString.h"
#include "text/paragObj.h"
#include "text/textPresenter.h"

namespace textSerializUtils {
// A wrapped text's width (the one its lines are cut at) and a paragraph's indents and spacings, as stored:
// far beyond any page, and kept there so that the layout's sums and whole numbers stay in range. A value
// that is not a number reads as 0.
inline constexpr double measureLimit = 100000;

// The text's width is written, or `width` when given (a stored width the text keeps to write back).
void writeAll_v100(const Ref<textPresenter>& text, const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream,
                   Integer version, bool links, std::optional<double> width = std::nullopt);
bool readAll_v100(const Ref<textPresenter>& text, const Ref<ddDepot>& depot, Integer record,
                  const Ref<BinaryStream>& stream, Integer version, bool links);
void writeParagObj(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<paragObj>& paragraph,
                   Integer version, bool links);
bool readParagObj(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<paragObj>& paragraph,
                  Integer version, bool links);
void writeTextString(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<textString>& run,
                     Integer version, bool links);
bool readTextString(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<textString>& run,
                    Integer version);
void writeParagStyle(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<paragStyle>& style,
                     Integer version);
bool readParagStyle(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<paragStyle>& style,
                    Integer version);
void writeTextStyle(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<textStyle>& style,
                    Integer version);
bool readTextStyle(const Ref<ddDepot>& depot, const Ref<BinaryStream>& stream, const Ref<textStyle>& style,
                   Integer version);

// Attached values nest (a text style may carry a styled text whose styles carry values): deeper than
// this, a payload is taken as damaged rather than read on down the stack.
inline constexpr int mostNesting = 8;

// The payload of a stored text or style that could not be read whole, kept so that saving it unedited
// writes it back as it came, with the encoding of what was read to tell whether it was edited since.
class keptPayload {
 public:
  // Keeps the stream's bytes from start to its end (its position stays where it is), with asRead. The
  // first `settings` bytes of an encoding are not content (a text's wrap and width, which its layout and
  // owner set): a change there alone is not an edit.
  void keep(const Ref<BinaryStream>& stream, int64_t start, String asRead, size_t settings = 0);
  bool held() const { return held_; }
  // Writes the kept bytes while current (the value's encoding now) still equals what was read, and
  // current otherwise; true when the kept bytes went.
  bool write(const Ref<BinaryStream>& stream, const String& current) const;

 private:
  bool held_ = false;
  size_t settings_ = 0;
  String original_;
  String asRead_;
};
}  // namespace textSerializUtils
