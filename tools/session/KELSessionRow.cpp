/*
 * Turns row data into output text: JSON strings with their escapes, and the values behind a
 * neutral control as a readable list or as JSON members.
 */
#include "KELSessionRow.h"

#include <cstdio>

std::string KELSessionJsonText(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string KELSessionDistinct::Text() const {
  std::string out;
  for (const auto& [value, count] : values)
    out += (out.empty() ? "" : ", ") + (value.empty() ? std::string("(empty)") : value) + " \u00d7" +
           std::to_string(count);
  if (others) out += (out.empty() ? "" : ", ") + std::string("+") + std::to_string(others) + " others";
  return out;
}

// The leading comma lets this follow members already written in an open object.
std::string KELSessionDistinct::Json() const {
  std::string out = ",\"values\":[";
  for (std::size_t i = 0; i < values.size(); ++i)
    out += std::string(i ? "," : "") + "{\"value\":" + KELSessionJsonText(values[i].first) +
           ",\"count\":" + std::to_string(values[i].second) + "}";
  return out + "],\"others\":" + std::to_string(others);
}
