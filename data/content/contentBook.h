#pragma once
// The texts of the shipped content in both editions: the page templates by category, the project
// templates with their step plans, and the knowledge base's subjects. contentMaker builds documents from
// these tables and the tests read them to know what the files must hold.

#include <string>
#include <vector>

namespace contentBook {

// One text in the two editions.
struct Text {
  std::string en, fr;
  const std::string& in(int language) const { return language == 1 ? fr : en; }
};

struct Field {
  Text label, hint;
  int height = 50;
};

// A card page: its title field (label and hint) and its other fields.
struct Card {
  Field title;
  std::vector<Field> fields;
};

// A question page: the question's hint and the answers' hints.
struct Questions {
  Text question;
  std::vector<Text> answers;
};

struct Box {
  Text text;
  int x = 0, y = 0;
  std::string shape = "rounded";
};

struct Link {
  int from = 0, to = 0;
  std::string style = "straight";
};

// A diagram page: its boxes and the links between them (by their place in the list).
struct Diagram {
  std::vector<Box> boxes;
  std::vector<Link> links;
};

// An item of a scale page: a point at its beginning, or a span to its end; on a segmented timeline a flag
// in the zone of that index, at the fraction across it.
struct ScaleItem {
  Text title;
  std::string begin, end;
  Text description;
  int zone = 0;
  double across = 0.5;
};

struct Zone {
  Text name;
  int width = 200;
};

// A scale page, its line titled with the template's name: the line's first and last dates or numbers and
// its unit, its items and, on a segmented timeline, its zones in order.
struct Scale {
  std::string first, last;
  Text unit;
  std::vector<ScaleItem> items;
  std::vector<Zone> zones;
};

struct Template {
  Text name;
  std::string kind;  // "dIRC", "dIQA", "dlDG", or a scale page's "dlSH", "dlSN" or "dlSZ"
  Card card;
  Questions questions;
  Diagram diagram;
  Scale scale;
};

struct Category {
  Text name;
  std::vector<Template> templates;
};

// A project template: its file name (an ordering prefix, the name), its step plan, its work-management
// sheets and the names of the library templates its first pages copy.
struct Project {
  Text file;
  std::string formula;  // "A" (three steps), "B" or "C" (four steps)
  std::vector<Text> steps;
  Text description, instructions, resources;
  std::vector<std::string> pages;  // coded titles of library templates, in English
};

const std::vector<Category>& library();
const std::vector<Project>& projects();

// The step description of a project as the cache file holds it: "|" formula "|" steps ";" ... "|0".
std::string stepDescription(const Project& p, int language);

}  // namespace contentBook
