#pragma once
// One help page of the assistant: its code, group number, index page, the raw lines it was read from and
// its styled text. The text is made by the first operation that adds to it or sets its default styles;
// until then the page is only its lines.

#include <vector>

#include "text/hyperString.h"
#include "text/textPresenter.h"

class hyperPresenter : public Object {
 public:
  hyperPresenter() = default;
  ~hyperPresenter() override = default;

  Ref<textPresenter> txtPres;
  Integer subGroup = 0;
  String indexCode;
  String pageCode;
  // The header, the style line and the content lines, as read.
  std::vector<String> cache;

  // The first link run, in text order, whose last drawn area holds the point; nil when none does.
  virtual Ref<hyperString> Loc2Url(Integer x, Integer y);
  // A new empty last paragraph with a copy of p; its index.
  virtual Integer addPrep(const Ref<paragStyle>& p);
  virtual void addQuick(const String& text, const Ref<paragStyle>& p, const Ref<textStyle>& t);
  // Runs keep t itself. An index outside the paragraphs adds nothing.
  virtual void addQuickStr(Integer index, const String& text, const Ref<textStyle>& t);
  virtual void addQuickTxt(Integer index, const Ref<textString>& run);
  // =width; nothing without a text.
  virtual void setWidth(Integer w);
  virtual void recalcWrapOrWidth();
  // Copies of both styles become the text's defaults; the style restrictions are cleared.
  virtual void defaultStyle(const Ref<paragStyle>& p, const Ref<textStyle>& t);
  // =wrap; nothing without a text.
  virtual void setWrap(bool b);
  // The paragraphs as HTML, one CR-ended line each; "<nothing>" for a page never decoded.
  virtual String exportAsHTML(const String& prefix);

 protected:
  textPresenter& text();
};
