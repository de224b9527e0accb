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
        m_text += kLineEnd;
    }
    void blankLine() { m_text += kLineEnd; }
    std::string take() { return std::move(m_text); }
    // The text with its last line left open, for a routine that is pasted in front of other code.
    std::string takeWithoutLastLineEnd()
    {
        if (m_text.size() >= kLineEnd.size() &&
            m_text.compare(m_text.size() - kLineEnd.size(), kLineEnd.size(), kLineEnd) == 0)
            m_text.resize(m_text.size() - kLineEnd.size());
        return take();
    }

private:
    static inline const std::string kLineEnd = "\r\n";
    std::string m_text;
};
