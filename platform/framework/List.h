// A doubly linked list as the editor's interfaces pass it.
#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <optional>

/// Walked from head to tail by position:
///
///     for (auto position = list.GetHeadPosition(); position;)
///         Use(list.GetNext(position));
template <class Type>
class CList
{
    using Items = std::list<Type>;

public:
    /// Where an element stands; null past either end.
    class POSITION
    {
    public:
        POSITION(std::nullptr_t = nullptr) {}
        explicit operator bool() const { return m_at.has_value(); }
        bool operator==(std::nullptr_t) const { return !m_at; }

    private:
        friend CList;
        POSITION(typename Items::const_iterator at, const Items& items)
        {
            if (at != items.end())
                m_at = at;
        }

        std::optional<typename Items::const_iterator> m_at;
    };

    POSITION AddTail(const Type& value)
    {
        m_items.push_back(value);
        return {std::prev(m_items.end()), m_items};
    }
    POSITION AddHead(const Type& value)
    {
        m_items.push_front(value);
        return {m_items.begin(), m_items};
    }
    void RemoveAll() { m_items.clear(); }

    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    POSITION GetHeadPosition() const { return {m_items.begin(), m_items}; }
    /// The element at the position, which moves on to the next one.
    const Type& GetNext(POSITION& position) const
    {
        const auto at = *position.m_at;
        position = POSITION(std::next(at), m_items);
        return *at;
    }
    Type& GetNext(POSITION& position)
    {
        // An empty erase turns the position into a writable one.
        const auto at = m_items.erase(*position.m_at, *position.m_at);
        position = POSITION(std::next(at), m_items);
        return *at;
    }

private:
    Items m_items;
};
