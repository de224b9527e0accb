#pragma once
// Builds generated program text line by line: blank indentation, CR LF after every line.

#include <cstddef>
#include <string>
#include <utility>

class ProgramText {
public:
    void add(const std::string& text, int indent = 4)
    {
        m_text.append(static_cast<std::size_t>(indent), ' ');
        m_text += text;
        m_text += "\r\n";
    }
    void empty() { m_text += "\r\n"; }
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};
