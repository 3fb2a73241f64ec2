/*
 * Keeps the lines in a vector and tells the subclass after each change through LineAdded,
 * LinesCleared or LineReplaced, so that its widget follows. Reads and Put check the index first.
 */
#include "windowing/TStrings.h"

#include "windowing/Exception.h"

namespace Windowing {

void TStrings::Add(const std::string& line)
{
    m_Lines.push_back(line);
    LineAdded(Count() - 1);
}

void TStrings::Clear()
{
    m_Lines.clear();
    LinesCleared();
}

const std::string& TStrings::Strings(int index) const
{
    CheckIndex(index);
    return m_Lines[static_cast<std::size_t>(index)];
}

void TStrings::Put(int index, const std::string& line)
{
    CheckIndex(index);
    m_Lines[static_cast<std::size_t>(index)] = line;
    LineReplaced(index);
}

void TStrings::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace Windowing
