#pragma once
// Start-up of the card pages: registers the makers of the card and question-card kinds with the page
// factory, and tells the study layer which page is the quiz page.

namespace cardPages {
void wire();
}  // namespace cardPages
