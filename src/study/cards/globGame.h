#pragma once
// The quiz's questions: which index pages the quiz offers, which objects of their pages are questions,
// and the order in which the questions come. Every routine fills arrays its caller owns.

#include <vector>

#include "platform/Object.h"

class questContext;
class questionList;
class trovGroupView;
class uiEvent;

namespace globGame {
// The index pages standing directly in the content index of the event's study document, in content
// order; none when the event leads to no study document.
void listOfIndexes(const Ref<uiEvent>& ev, std::vector<Ref<trovGroupView>>& list);
// For each index, its number of pages and of questions, and every question of its pages: each top-level
// object of a page whose text editor holds a text, unless it is kept out of the quiz or is a hidden field.
void listOfQuestions(const std::vector<Ref<trovGroupView>>& indexes, std::vector<Integer>& pagesByIndex,
                     std::vector<Integer>& questByIndex, questionList& questions);
// The same, every question object made.
void listOfQuestions(const std::vector<Ref<trovGroupView>>& indexes, std::vector<Integer>& pagesByIndex,
                     std::vector<Integer>& questByIndex, std::vector<Ref<questContext>>& questions);
// Shuffles the questions, then reorders them in passes so that each pass asks one question of every page
// that still has some before a page comes back.
void shakeTheListWithStyle(questionList& questions);
void shakeTheListWithStyle(std::vector<Ref<questContext>>& questions);
}  // namespace globGame
