/*
 * Supplies two fixed tables in English and French: categories of study templates, and school
 * projects that name some of those templates. Small builders turn texts into a Template of one of
 * three kinds, filling the matching part and leaving the others empty; cycle, star and chain work
 * out places and links, then end in diagram. library() and projects() build their table on the
 * first call and return a reference to the same one afterwards. Projects refer to templates by
 * English name, so both tables have to be changed together. stepDescription packs a project's
 * steps into one line.
 */
#include "contentBook.h"

namespace contentBook {

namespace {
// Arguments come by value and are moved on, so the tables below can write texts and fields in
// place as braces. The fields keep the order in which they are listed.
Template card(Text name, Field title, std::vector<Field> fields) {
  // The code has to agree with the part that is filled afterwards: dIRC goes with card, dIQA with
  // questions and dlDG with diagram. The empty braces leave all three parts blank, and each
  // builder then fills just its own.
  Template t{std::move(name), "dIRC", {}, {}, {}};
  // A field in the tables is a label, a hint and a number. The title is a Field too, but the
  // tables give it no number, so that member keeps its default.
  t.card = {std::move(title), std::move(fields)};
  return t;
}

// One template holds one question, with as many answers as the list has: Grammar rule has three,
// Definitions two. The texts in the tables are prompts that tell the pupil what to write, such as
// "The rule in one sentence", and not finished answers.
Template questions(Text name, Text question, std::vector<Text> answers) {
  Template t{std::move(name), "dIQA", {}, {}, {}};
  t.questions = {std::move(question), std::move(answers)};
  return t;
}

// Links name boxes by their index in boxes, counted from 0, so inserting or reordering a box means
// renumbering the links. In Cause and effect the event is box 0: {1, 0} leads from Cause 1 to the
// event and {0, 4} from the event to Consequence 1. Indices are taken as given, without a range
// check.
Template diagram(Text name, std::vector<Box> boxes, std::vector<Link> links) {
  // Take care when copying this code: its second letter is a small L, while the codes of the other
  // two builders have a capital i in that place.
  Template t{std::move(name), "dlDG", {}, {}, {}};
  // The computed layouts below end here as well, so a diagram written out by hand and one from
  // cycle, star or chain get their code and their part in the same way.
  t.diagram = {std::move(boxes), std::move(links)};
  return t;
}

// A ring of boxes round a title: each step leads to the next, the last back to the first.
Template cycle(Text name, Text title, std::vector<Text> steps) {
  // The title takes index 0, which shifts the steps by one: step i becomes box i + 1. It stands at
  // 0, 0, and the places of the steps are offsets around it. No link touches it, since the ring
  // runs through the steps alone.
  std::vector<Box> boxes{{std::move(title), 0, 0, "ellipse"}};
  std::vector<Link> links;
  // The first five places run clockwise from the top, with y growing downwards: (0, -190) is above
  // the title and (260, -60) to its right. A shorter ring takes the first entries, so four steps
  // fill the top, the right, the lower right and the lower left. The sixth place is straight below
  // the title.
  const int places[][2] = {{0, -190}, {260, -60}, {170, 170}, {-170, 170}, {-260, -60}, {0, 260}};
  // Taken as a signed number for the index arithmetic below. Moving the texts out does not change
  // it, because the emptied entries stay in steps.
  const int n = int(steps.size());
  // The 6 matches the number of rows in places. Pass six steps at most, as the links count on a
  // box for each step. With no steps the body does not run, so the modulus never sees n = 0 and
  // the title is left by itself.
  for (int i = 0; i < n && i < 6; ++i) {
    boxes.push_back({std::move(steps[size_t(i)]), places[i][0], places[i][1], "rounded"});
    // (i + 1) % n is the next step, back to 0 after the last, and the final + 1 turns it into a
    // box index. Four steps give 1 to 2, 2 to 3, 3 to 4 and 4 to 1, so in Water cycle the
    // collection leads back to the evaporation. Without the modulus the last link would point past
    // the end of boxes.
    links.push_back({i + 1, (i + 1) % n + 1, "straight"});
  }
  return diagram(std::move(name), std::move(boxes), std::move(links));
}

// A title box in the middle with branches round it.
Template star(Text name, Text title, std::vector<Text> branches, const std::string& shape = "rounded") {
  // The title is box 0 here too, and it stays an ellipse whatever shape is given: that argument is
  // for the branches.
  std::vector<Box> boxes{{std::move(title), 0, 0, "ellipse"}};
  std::vector<Link> links;
  // Places go in pairs, left then right, from the top down, so the branches read across and not
  // round the title. An odd count leaves the right side of its last pair open: Concept map has
  // five branches and therefore nothing at (200, 220).
  const int places[][2] = {{-300, -170}, {300, -170}, {-320, 40}, {320, 40}, {-200, 220}, {200, 220}};
  // Branches after the sixth are left out together with their links, as both are added in the same
  // pass, so no link points at a missing box. Room for more means adding rows to places and
  // raising the 6 with them.
  for (size_t i = 0; i < branches.size() && i < 6; ++i) {
    boxes.push_back({std::move(branches[i]), places[i][0], places[i][1], shape});
    // Each link starts at the title and none joins two branches: the first branch gives {0, 1},
    // the sixth {0, 6}.
    links.push_back({0, int(i) + 1, "straight"});
  }
  return diagram(std::move(name), std::move(boxes), std::move(links));
}

// Boxes one below the other, each leading to the next.
Template chain(Text name, Text title, std::vector<Text> steps, int x0, int dx, int dy) {
  // The title stands 110 units above the first step and gets no link. It still takes index 0, so
  // step i is box i + 1 and the numbering agrees with the other layouts.
  std::vector<Box> boxes{{std::move(title), 0, -230, "rect"}};
  std::vector<Link> links;
  // Places are computed and not looked up, so there is no upper limit: a longer list makes a
  // longer chain. An empty list leaves the title alone.
  for (size_t i = 0; i < steps.size(); ++i) {
    // x0 is where the first step stands, dx the shift to the side and dy the drop for each further
    // one. Timeline of events passes -330, 220, 70, which gives (-330, -120), (-110, -50), (110,
    // 20) and (330, 90), a falling stair. Flow chart passes 0, 0, 90, a straight column from y =
    // -120 to y = 240 for its five steps.
    boxes.push_back({std::move(steps[i]), x0 + int(i) * dx, -120 + int(i) * dy, "rounded"});
    // Added once the later of the two boxes exists. At i = 1 it joins box 1 to box 2, which are
    // the first and second step. The first step has nothing before it, and without the test i = 0
    // would tie the title to the chain. Four steps give three links.
    if (i > 0) links.push_back({int(i), int(i) + 1, "ortho"});
  }
  // The vectors are moved whole, so the boxes keep their order and the indices in links stay
  // valid.
  return diagram(std::move(name), std::move(boxes), std::move(links));
}
}  // namespace

// Categories and their templates come out in the order written here. The English names do a second
// duty: projects() lists templates by them, "Book review" for one, so a changed English name has
// to be changed there as well. The French names are not used that way.
const std::vector<Category>& library() {
  // A local static is built on the first call, and the language makes other threads wait until
  // that is done. The builders run at that moment and not again. Throughout the table a text is a
  // pair with English first and French second; swapping the two would still compile.
  static const std::vector<Category> categories{
      {{"Reading and languages", "Lecture et langues"},
       {card({"Book review", "Fiche de lecture"},
             {{"Title of the book", "Titre du livre"}, {"Write the title here", "Écris le titre ici"}},
             {{{"Author", "Auteur"}, {"Who wrote it?", "Qui l'a écrit ?"}, 50},
              {{"Main characters", "Personnages principaux"},
               {"Who are they? What are they like?", "Qui sont-ils ? Comment sont-ils ?"},
               80},
              {{"Where and when", "Où et quand"},
               {"Where and when does the story happen?", "Où et quand l'histoire se passe-t-elle ?"},
               50},
              {{"The story in a few lines", "L'histoire en quelques lignes"},
               {"Tell the beginning, the middle and the end", "Raconte le début, le milieu et la fin"},
               120},
              {{"My opinion", "Mon avis"},
               {"Did you like it? Why or why not?", "As-tu aimé ? Pourquoi ?"},
               80}}),
        card({"Vocabulary", "Vocabulaire"}, {{"Word", "Mot"}, {"The new word", "Le nouveau mot"}},
             {{{"Meaning", "Définition"},
               {"What it means, in your own words", "Ce qu'il veut dire, avec tes mots"},
               70},
              {{"Example sentence", "Phrase d'exemple"},
               {"Use the word in a sentence", "Emploie le mot dans une phrase"},
               60},
              {{"Word family", "Famille de mots"},
               {"Words built on the same root", "Les mots formés sur le même radical"},
               50},
              {{"Synonyms and opposites", "Synonymes et contraires"},
               {"Words with the same or the opposite meaning", "Des mots de même sens ou de sens contraire"},
               50}}),
        card({"Character portrait", "Portrait de personnage"},
             {{"Character", "Personnage"}, {"The character's name", "Le nom du personnage"}},
             {{{"Appearance", "Apparence"},
               {"What does this character look like?", "À quoi ressemble-t-il ?"},
               60},
              {{"Personality", "Caractère"},
               {"Three words that describe this character", "Trois mots qui décrivent ce personnage"},
               60},
              {{"What the character wants", "Ce qu'il veut"},
               {"Goals, fears and problems", "Ses buts, ses peurs, ses problèmes"},
               70},
              {{"A quotation", "Une citation"},
               {"Something the character says, with the page", "Une phrase du personnage, avec la page"},
               60}}),
        questions({"Grammar rule", "Règle de grammaire"},
                  {"Write the rule as a question, for example: when do we use the past simple?",
                   "Écris la règle sous forme de question, par exemple : quand emploie-t-on l'imparfait ?"},
                  {{"The rule in one sentence", "La règle en une phrase"},
                   {"An example that follows the rule", "Un exemple qui suit la règle"},
                   {"An exception to remember", "Une exception à retenir"}})}},
      {{"Science", "Sciences"},
       {card({"Science experiment", "Expérience scientifique"},
             {{"Experiment", "Expérience"}, {"Name of the experiment", "Nom de l'expérience"}},
             {{{"Question", "Question"}, {"What do you want to find out?", "Que veux-tu découvrir ?"}, 50},
              {{"Hypothesis", "Hypothèse"},
               {"What do you think will happen?", "Que va-t-il se passer, d'après toi ?"},
               60},
              {{"Equipment", "Matériel"}, {"Everything you need", "Tout ce dont tu as besoin"}, 60},
              {{"Method", "Protocole"},
               {"The steps, one by one, so someone else could do it again",
                "Les étapes, une par une, pour qu'un autre puisse refaire l'expérience"},
               100},
              {{"Results", "Résultats"},
               {"What did you observe or measure?", "Qu'as-tu observé ou mesuré ?"},
               80},
              {{"Conclusion", "Conclusion"},
               {"Was your hypothesis right? What did you learn?",
                "Ton hypothèse était-elle juste ? Qu'as-tu appris ?"},
               70}}),
        cycle({"Water cycle", "Cycle de l'eau"}, {"The water cycle", "Le cycle de l'eau"},
              {{"Evaporation: the sun warms the sea and water turns into vapour",
                "Évaporation : le soleil chauffe la mer et l'eau devient vapeur"},
               {"Condensation: the vapour cools and forms clouds",
                "Condensation : la vapeur se refroidit et forme des nuages"},
               {"Precipitation: rain, snow or hail falls", "Précipitations : pluie, neige ou grêle"},
               {"Collection: rivers and ground water flow back to the sea",
                "Ruissellement : les rivières et les nappes ramènent l'eau à la mer"}}),
        cycle({"Life cycle", "Cycle de vie"}, {"Life cycle of ...", "Cycle de vie de ..."},
              {{"Seed or egg", "Graine ou œuf"},
               {"Young", "Jeune"},
               {"Adult", "Adulte"},
               {"Reproduction", "Reproduction"}}),
        card({"Scientist", "Scientifique"},
             {{"Scientist", "Scientifique"}, {"Name and dates", "Nom et dates"}},
             {{{"Country and time", "Pays et époque"},
               {"Where and when did this person work?", "Où et quand a-t-il travaillé ?"},
               50},
              {{"Discovery", "Découverte"},
               {"What did this person find out or invent?", "Qu'a-t-il découvert ou inventé ?"},
               80},
              {{"Why it matters", "Pourquoi c'est important"},
               {"How does it change our lives today?", "Qu'est-ce que cela change pour nous aujourd'hui ?"},
               70}}),
        questions({"Science questions", "Questions de sciences"},
                  {"A question from your lesson, for example: why does ice float?",
                   "Une question de ton cours, par exemple : pourquoi la glace flotte-t-elle ?"},
                  {{"The answer", "La réponse"}, {"A key word to remember", "Un mot-clé à retenir"}})}},
      {{"History and geography", "Histoire et géographie"},
       {card({"Country", "Pays"}, {{"Country", "Pays"}, {"Name of the country", "Nom du pays"}},
             {{{"Capital city", "Capitale"}, {"", ""}, 40},
              {{"Continent and neighbours", "Continent et voisins"},
               {"Where is it? Which countries border it?", "Où se trouve-t-il ? Quels pays le bordent ?"},
               60},
              {{"Population and languages", "Population et langues"}, {"", ""}, 50},
              {{"Landscape and climate", "Paysages et climat"},
               {"Mountains, rivers, coasts, weather", "Montagnes, fleuves, côtes, climat"},
               70},
              {{"Something interesting", "Une chose étonnante"},
               {"A fact you would tell a friend", "Un fait que tu raconterais à un ami"},
               60}}),
        card({"Historical figure", "Personnage historique"},
             {{"Name", "Nom"}, {"Who is it?", "Qui est-ce ?"}},
             {{{"Born and died", "Naissance et mort"}, {"Dates and places", "Dates et lieux"}, 50},
              {{"Role", "Rôle"},
               {"King, explorer, artist, leader...", "Roi, explorateur, artiste, chef..."},
               50},
              {{"Important events", "Événements importants"},
               {"What this person did, in order", "Ce que ce personnage a fait, dans l'ordre"},
               100},
              {{"What we remember", "Ce qu'on retient"},
               {"Why is this person still known today?", "Pourquoi le connaît-on encore aujourd'hui ?"},
               70}}),
        diagram({"Cause and effect", "Causes et conséquences"},
                {{{"The event", "L'événement"}, 0, 0, "rect"},
                 {{"Cause 1", "Cause 1"}, -320, -150, "rounded"},
                 {{"Cause 2", "Cause 2"}, -320, 0, "rounded"},
                 {{"Cause 3", "Cause 3"}, -320, 150, "rounded"},
                 {{"Consequence 1", "Conséquence 1"}, 320, -150, "rounded"},
                 {{"Consequence 2", "Conséquence 2"}, 320, 0, "rounded"},
                 {{"Consequence 3", "Conséquence 3"}, 320, 150, "rounded"}},
                {{1, 0, "curve"},
                 {2, 0, "straight"},
                 {3, 0, "curve"},
                 {0, 4, "curve"},
                 {0, 5, "straight"},
                 {0, 6, "curve"}}),
        chain({"Timeline of events", "Frise d'événements"}, {"Timeline: ...", "Frise : ..."},
              {{"Date\nFirst event", "Date\nPremier événement"},
               {"Date\nSecond event", "Date\nDeuxième événement"},
               {"Date\nThird event", "Date\nTroisième événement"},
               {"Date\nFourth event", "Date\nQuatrième événement"}},
              -330, 220, 70),
        questions({"History questions", "Questions d'histoire"},
                  {"A question about the period, for example: why did the war begin?",
                   "Une question sur la période, par exemple : pourquoi la guerre a-t-elle commencé ?"},
                  {{"The answer with a date", "La réponse avec une date"},
                   {"A person or a place linked to it", "Un personnage ou un lieu lié"}})}},
      {{"Maps of ideas", "Cartes d'idées"},
       {star({"Concept map", "Carte de concepts"}, {"Main concept", "Concept principal"},
             {{"Idea", "Idée"},
              {"Idea", "Idée"},
              {"Example", "Exemple"},
              {"Example", "Exemple"},
              {"Definition", "Définition"}}),
        star({"Chapter mind map", "Carte mentale d'un chapitre"}, {"Chapter title", "Titre du chapitre"},
             {{"Part 1: key words", "Partie 1 : mots-clés"},
              {"Part 2: key words", "Partie 2 : mots-clés"},
              {"Part 3: key words", "Partie 3 : mots-clés"},
              {"Important dates or formulas", "Dates ou formules importantes"},
              {"What I must learn by heart", "Ce que je dois savoir par cœur"},
              {"Questions I still have", "Les questions qu'il me reste"}}),
        diagram({"For and against", "Pour et contre"},
                {{{"The question", "La question"}, 0, -200, "decision"},
                 {{"For", "Pour"}, -250, -50, "ellipse"},
                 {{"Against", "Contre"}, 250, -50, "ellipse"},
                 {{"Argument and example", "Argument et exemple"}, -250, 90, "rounded"},
                 {{"Argument and example", "Argument et exemple"}, 250, 90, "rounded"},
                 {{"My conclusion", "Ma conclusion"}, 0, 230, "rect"}},
                {{0, 1, "straight"},
                 {0, 2, "straight"},
                 {1, 3, "straight"},
                 {2, 4, "straight"},
                 {3, 5, "curve"},
                 {4, 5, "curve"}}),
        chain({"Flow chart", "Organigramme"}, {"How to ...", "Comment ..."},
              {{"Start", "Début"},
               {"Step 1", "Étape 1"},
               {"Step 2", "Étape 2"},
               {"Step 3", "Étape 3"},
               {"End", "Fin"}},
              0, 0, 90)}},
      {{"Revision", "Révisions"},
       {questions(
            {"Revision questions", "Questions de révision"},
            {"Write a question you could be asked in the test",
             "Écris une question qu'on pourrait te poser au contrôle"},
            {{"The answer", "La réponse"}, {"Where to find it in my notes", "Où la trouver dans mes notes"}}),
        questions({"Definitions", "Définitions"},
                  {"Which word or idea? Write it here", "Quel mot ou quelle notion ? Écris-le ici"},
                  {{"Its definition", "Sa définition"}, {"An example", "Un exemple"}}),
        card({"Formula", "Formule"}, {{"Formula", "Formule"}, {"Write the formula", "Écris la formule"}},
             {{{"What each letter means", "Ce que veut dire chaque lettre"},
               {"With the units", "Avec les unités"},
               70},
              {{"When to use it", "Quand l'utiliser"}, {"", ""}, 50},
              {{"Worked example", "Exemple résolu"},
               {"A small problem solved step by step", "Un petit problème résolu pas à pas"},
               100}}),
        card({"Test checklist", "Liste pour le contrôle"},
             {{"Test", "Contrôle"}, {"Subject and date", "Matière et date"}},
             {{{"What the test covers", "Ce que couvre le contrôle"},
               {"Chapters and pages", "Chapitres et pages"},
               70},
              {{"I know it well", "Je le sais bien"}, {"", ""}, 70},
              {{"I must work on", "Je dois retravailler"}, {"", ""}, 70},
              {{"Things to bring", "À apporter"},
               {"Calculator, ruler, dictionary...", "Calculatrice, règle, dictionnaire..."},
               50}})}},
      {{"Organisation", "Organisation"},
       {card({"Study plan", "Plan de travail"},
             {{"Plan for", "Plan pour"},
              {"The test or work you are preparing", "Le contrôle ou le travail que tu prépares"}},
             {{{"Goal", "Objectif"}, {"What you want to be able to do", "Ce que tu veux savoir faire"}, 50},
              {{"This week", "Cette semaine"},
               {"A little every day: what and when", "Un peu chaque jour : quoi et quand"},
               100},
              {{"Help I can ask for", "L'aide que je peux demander"},
               {"Teacher, friend, family, website", "Professeur, ami, famille, site"},
               50},
              {{"Done", "Fait"}, {"Tick off what you have finished", "Note ce que tu as terminé"}, 60}}),
        card({"Group work", "Travail de groupe"},
             {{"Group", "Groupe"}, {"Names of the group members", "Noms des membres du groupe"}},
             {{{"Who does what", "Qui fait quoi"}, {"Give everyone a role", "Donne un rôle à chacun"}, 80},
              {{"Meetings", "Réunions"}, {"When and where you meet", "Quand et où vous vous retrouvez"}, 50},
              {{"Decisions", "Décisions"}, {"What the group agreed on", "Ce que le groupe a décidé"}, 70}}),
        card({"Research notes", "Notes de recherche"},
             {{"Topic", "Sujet"}, {"What are you looking for?", "Que cherches-tu ?"}},
             {{{"Source", "Source"},
               {"Book, website or person, with the date", "Livre, site ou personne, avec la date"},
               50},
              {{"What I found", "Ce que j'ai trouvé"}, {"In your own words", "Avec tes propres mots"}, 110},
              {{"Can I trust it?", "Est-ce fiable ?"},
               {"Who wrote it, and why?", "Qui l'a écrit, et pourquoi ?"},
               50}}),
        card({"Oral presentation", "Exposé oral"},
             {{"Subject", "Sujet"}, {"What you will talk about", "Ce dont tu vas parler"}},
             {{{"Introduction", "Introduction"}, {"How you will start", "Comment tu vas commencer"}, 60},
              {{"Main points", "Points principaux"},
               {"Three points, in order", "Trois points, dans l'ordre"},
               100},
              {{"Conclusion", "Conclusion"}, {"How you will end", "Comment tu vas finir"}, 60},
              {{"Pictures and objects", "Images et objets"},
               {"What you will show", "Ce que tu vas montrer"},
               50}})}},
  };
  // The table lives until the program shuts down, so a caller may keep the reference or a pointer
  // into it. It is const because the callers share this one copy.
  return categories;
}

// The file names carry the same two-digit number in both languages, so sorting by name keeps the
// order of the list, 01 to 08. The last list of an entry has single strings in place of pairs:
// they repeat English template names from library() and are not texts to translate.
const std::vector<Project>& projects() {
  // The formula letter and the number of steps go together in this table: entries with A have
  // three steps, those with B or C have four. Keep that in mind when adding a step or changing a
  // letter.
  static const std::vector<Project> list{
      {{"01-Book report.vyx", "01-Fiche de lecture.vyx"},
       "B",
       {{"Read the book", "Lire le livre"},
        {"Take notes", "Prendre des notes"},
        {"Write the report", "Rédiger la fiche"},
        {"Read it over", "Relire"}},
       {"Read a book and write a report about it: the story, the characters and your opinion.",
        "Lire un livre et en faire la fiche : l'histoire, les personnages et ton avis."},
       {"Give the title and the author. Tell the story without giving away the end. Say what you liked and "
        "why.",
        "Donne le titre et l'auteur. Raconte l'histoire sans dévoiler la fin. Dis ce que tu as aimé et "
        "pourquoi."},
       {"The book, a notebook for your notes", "Le livre, un carnet pour tes notes"},
       {"Book review", "Character portrait"}},
      {{"02-Research project.vyx", "02-Recherche documentaire.vyx"},
       "C",
       {{"Choose the question", "Choisir la question"},
        {"Find sources", "Trouver des sources"},
        {"Sort and write", "Trier et rédiger"},
        {"Check and hand in", "Vérifier et rendre"}},
       {"Find out about a topic from several sources and present what you learnt.",
        "Te documenter sur un sujet à partir de plusieurs sources et présenter ce que tu as appris."},
       {"Use at least three sources and say where each idea comes from. Write in your own words.",
        "Utilise au moins trois sources et indique d'où vient chaque idée. Écris avec tes propres mots."},
       {"The library, encyclopedias, trusted websites", "Le CDI, des encyclopédies, des sites sérieux"},
       {"Research notes", "Concept map"}},
      {{"03-Science experiment.vyx", "03-Expérience scientifique.vyx"},
       "B",
       {{"Ask a question", "Poser une question"},
        {"Plan and do the experiment", "Préparer et réaliser l'expérience"},
        {"Record the results", "Noter les résultats"},
        {"Write the conclusion", "Rédiger la conclusion"}},
       {"Test an idea with an experiment, measure what happens and explain it.",
        "Tester une idée par une expérience, mesurer ce qui se passe et l'expliquer."},
       {"Change only one thing at a time. Repeat your measurements. Draw a table or a graph.",
        "Ne change qu'une chose à la fois. Refais tes mesures. Fais un tableau ou un graphique."},
       {"Equipment from the lab, safety glasses", "Matériel du laboratoire, lunettes de protection"},
       {"Science experiment"}},
      {{"04-Oral presentation.vyx", "04-Exposé oral.vyx"},
       "A",
       {{"Prepare the content", "Préparer le contenu"},
        {"Rehearse", "Répéter"},
        {"Final check", "Dernière vérification"}},
       {"Prepare a short talk and give it in front of the class.",
        "Préparer un court exposé et le présenter devant la classe."},
       {"Speak for about five minutes. Look at your audience. Use a few pictures or objects.",
        "Parle environ cinq minutes. Regarde ton public. Montre quelques images ou objets."},
       {"Cue cards, pictures, a clock to time yourself",
        "Des fiches, des images, une montre pour te chronométrer"},
       {"Oral presentation", "Chapter mind map"}},
      {{"05-History project.vyx", "05-Dossier d'histoire.vyx"},
       "C",
       {{"Choose the period", "Choisir la période"},
        {"Find the key events", "Trouver les événements clés"},
        {"Make the timeline and the cards", "Faire la frise et les fiches"},
        {"Write the conclusion", "Rédiger la conclusion"}},
       {"Study a period or an event of history: what happened, why, and what came of it.",
        "Étudier une période ou un événement historique : ce qui s'est passé, pourquoi, et ce qui en a "
        "découlé."},
       {"Put the events in order with their dates. Explain at least two causes and two consequences.",
        "Range les événements dans l'ordre avec leurs dates. Explique au moins deux causes et deux "
        "conséquences."},
       {"Your history book, maps, a museum website", "Ton manuel d'histoire, des cartes, le site d'un musée"},
       {"Timeline of events", "Historical figure", "Cause and effect"}},
      {{"06-Art project.vyx", "06-Projet d'arts.vyx"},
       "A",
       {{"Find ideas and sketch", "Chercher des idées et esquisser"},
        {"Make the work", "Réaliser l'œuvre"},
        {"Present it", "La présenter"}},
       {"Create a work of art on a theme and explain your choices.",
        "Créer une œuvre sur un thème et expliquer tes choix."},
       {"Keep your sketches. Say which artists inspired you and which materials you used.",
        "Garde tes esquisses. Dis quels artistes t'ont inspiré et quels matériaux tu as utilisés."},
       {"Sketchbook, paints, pencils, a camera", "Carnet de croquis, peinture, crayons, un appareil photo"},
       {"Concept map"}},
      {{"07-Group project.vyx", "07-Projet de groupe.vyx"},
       "B",
       {{"Share out the roles", "Répartir les rôles"},
        {"Work on your part", "Travailler sur sa partie"},
        {"Put it all together", "Tout rassembler"},
        {"Rehearse together", "Répéter ensemble"}},
       {"Work with classmates on one project: everyone has a part, the group hands in one work.",
        "Travailler avec des camarades sur un même projet : chacun a sa partie, le groupe rend un seul "
        "travail."},
       {"Write down who does what and when you meet. Help each other and keep to the dates.",
        "Notez qui fait quoi et quand vous vous retrouvez. Entraidez-vous et respectez les dates."},
       {"A shared folder, everyone's phone numbers", "Un dossier commun, les numéros de chacun"},
       {"Group work", "For and against"}},
      {{"08-Exam revision.vyx", "08-Révisions d'examen.vyx"},
       "C",
       {{"List what to learn", "Lister ce qu'il faut apprendre"},
        {"Make cards and maps", "Faire des fiches et des cartes"},
        {"Learn and test yourself", "Apprendre et s'interroger"},
        {"Last review", "Dernière révision"}},
       {"Revise for a test or an exam a little every day, and test yourself with the quiz.",
        "Réviser un contrôle ou un examen un peu chaque jour, et t'interroger avec le quiz."},
       {"Make one card per lesson. Use the quiz page to check what you know.",
        "Fais une fiche par leçon. Utilise la page du quiz pour vérifier ce que tu sais."},
       {"Your notes, your textbook, past tests", "Tes cours, ton manuel, d'anciens contrôles"},
       {"Test checklist", "Revision questions", "Definitions", "Study plan"}},
  };
  // The template names are passed on as plain strings and not looked up here, so a misspelt one
  // raises no error at this point. Compare new ones with library() letter by letter, capitals
  // included.
  return list;
}

// Puts the formula and the steps into one line, with bars between the parts and semicolons between
// the steps. The book report in English gives |B|Read the book;Take notes;Write the report;Read it
// over|0. The same language goes to each step, so a line does not mix the two.
std::string stepDescription(const Project& p, int language) {
  std::string steps;
  // The test asks whether anything has been written yet, so a semicolon comes between steps and
  // not before the first or after the last; this counts on the first step having a text. Nothing
  // is escaped, so a step text must not contain a semicolon or a bar, and none in the table does.
  for (const Text& s : p.steps) steps += (steps.empty() ? "" : ";") + s.in(language);
  // The bars are written even when a part is empty: without steps a B project would give |B||0,
  // with the same three bars as a full line. The closing 0 is fixed and does not depend on the
  // project.
  return "|" + p.formula + "|" + steps + "|0";
}

}  // namespace contentBook
