/*
 * Loads the terms of one language on demand and looks texts up in them. SetLanguage just drops the
 * loaded table; the next Translate finds _terms unset and calls Load, which logs what is wrong
 * with the file and keeps the entries that are text.
 */
#include "engine/assets/Localization.h"

#include "engine/assets/ContentDocument.h"
#include "engine/assets/ContentValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace pelorin::engine {

Localization& Localization::Of(Engine& engine) {
  if (auto* localization = engine.GetModule<Localization>()) return *localization;
  return engine.AddModule<Localization>(engine);
}

void Localization::SetLanguage(std::string language) {
  // Naming the current language again keeps the table, so this can't be used to reread a changed
  // file.
  if (language == _language) return;
  _language = std::move(language);
  _terms.reset();
}

void Localization::Load() {
  // Set before anything can fail: an empty table counts as loaded, so a bad language or file is
  // reported once and not tried again at each Translate.
  _terms.emplace();
  // The language names a file; one that would leave the folder names none.
  if (!IsSafeAssetName(_language)) {
    _engine.GetLog().Error("No localisation for the language '" + _language + "'");
    return;
  }
  std::vector<ContentProblem> problems;
  ContentDocument doc(ResourcePath("localization") / (_language + ".json"), problems);
  if (doc.Parse()) {
    if (!doc.Root().is_object()) doc.Report("", "expected an object of term -> text");
    else
      for (const auto& [term, text] : doc.Root().items()) {
        if (text.is_string()) (*_terms)[term] = text.get<std::string>();
        else
          doc.Report((Json::json_pointer() / term).to_string(),
                     "expected the text of the term, got " + ContentDocument::Show(text));
      }
  }
  for (const ContentProblem& problem : problems) _engine.GetLog().Error(problem.ToString());
}

std::string Localization::Translate(const std::string& term) {
  if (!_terms) Load();
  if (const auto it = _terms->find(term); it != _terms->end()) return it->second;
  _engine.GetLog().Error("No " + _language + " text for the term '" + term + "'");
  return term;
}

}  // namespace pelorin::engine
