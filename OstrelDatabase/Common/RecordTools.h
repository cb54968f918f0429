#ifndef RECORDTOOLS_H
#define RECORDTOOLS_H

#include <QString>

#include <algorithm>

namespace OstrelCommonDatabase
{

// Records are looked up by name, exactly (case-sensitive, no trimming);
// with repeated names the first one counts.
template <class TContainer>
auto FindByName(TContainer& container, const QString& sName) -> decltype(container.begin())
{
    typedef decltype(*container.begin()) TRef;
    return std::find_if(container.begin(), container.end(),
                        [&sName](TRef record) { return record.GetName() == sName; });
}

template <class TContainer>
void EraseByName(TContainer& container, const QString& sName)
{
    auto it = FindByName(container, sName);
    if (it != container.end())
        container.erase(it);
}

template <class TContainer>
auto FindPointerByName(TContainer& container, const QString& sName) -> decltype(&*container.begin())
{
    auto it = FindByName(container, sName);
    return it == container.end() ? nullptr : &*it;
}

} // namespace OstrelCommonDatabase

#endif // RECORDTOOLS_H
