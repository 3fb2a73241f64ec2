#pragma once

#include <string>
#include <vector>

namespace Windowing {

// The lines of a list box or combo box. The lines keep their bytes exactly;
// the control that owns them shows every change at once. None of the
// changes fires an event.
class TStrings {
public:
    virtual ~TStrings() = default;

    void Add(const std::string& line);
    void Clear();
    int Count() const { return static_cast<int>(m_Lines.size()); }
    // Throw EListError for an index outside 0 .. Count() - 1.
    const std::string& Strings(int index) const;
    const std::string& operator[](int index) const { return Strings(index); }
    void Put(int index, const std::string& line);

protected:
    TStrings() = default;
    virtual void LineAdded(int index) = 0;
    virtual void LinesCleared() = 0;
    virtual void LineReplaced(int index) = 0;

private:
    void CheckIndex(int index) const;

    std::vector<std::string> m_Lines;
};

}  // namespace Windowing
