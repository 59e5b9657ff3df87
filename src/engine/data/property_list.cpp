/*
 * Reads a property list into name and value pairs, refusing the whole file at the first fault
 * rather than answering a part of it.
 */
#include "engine/data/property_list.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "engine/core/error.h"

namespace fennel {

std::vector<Property> readPropertyList(const Folder& folder, const std::string& file) {
  const auto text = folder.read(file);
  if (!text) throw Error("cannot load " + file);
  const auto malformed = [&](std::string_view fault) { return Error(fmt::format("{} is malformed: {}", file, fault)); };

  pugi::xml_document document;
  // By default pugixml leaves out comments and blank text between elements, so the siblings below
  // are the keys and values themselves.
  if (const auto parsed = document.load_buffer(text->data(), text->size()); !parsed)
    throw malformed(parsed.description());
  const pugi::xml_node dictionary = document.document_element().child("dict");
  if (!dictionary) throw malformed("it holds no dictionary");

  std::vector<Property> properties;
  // Moves two siblings on, from key to key. A key without a value, or two keys in a row, is
  // malformed.
  for (pugi::xml_node key = dictionary.first_child(); key; key = key.next_sibling().next_sibling()) {
    const auto isKey = [](pugi::xml_node node) { return std::string_view(node.name()) == "key"; };
    const pugi::xml_node value = key.next_sibling();
    if (!isKey(key) || !value || isKey(value)) throw malformed("its keys and values do not alternate");
    properties.push_back({key.text().get(), value.text().get()});
  }
  return properties;
}

}  // namespace fennel
