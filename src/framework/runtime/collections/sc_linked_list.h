#pragma once

// A singly linked list with visitors and iterators, and a stack on top of it.

#include <functional>
#include <memory>

namespace Brask {

template <class T>
class IListVisitor {
public:
    virtual ~IListVisitor() = default;
    virtual void Visit(const T& data) = 0;
};

template <class T>
using ListVisitorDelegate = std::function<void(const T& data)>;

template <class T>
class ISCList {
public:
    virtual ~ISCList() = default;
    virtual void Accept(IListVisitor<T>& visitor) const = 0;
    virtual void Accept(const ListVisitorDelegate<T>& visitor) const = 0;
};

template <class T>
class Iterator {
public:
    virtual ~Iterator() = default;
    virtual bool HasNext() const = 0;
    /// Past the end this gives T's default value.
    virtual T Next() = 0;
};

template <class T>
class Iteratable {
public:
    virtual ~Iteratable() = default;
    virtual std::unique_ptr<Brask::Iterator<T>> Iterator() const = 0;
};

/// Nodes are shared, so that an iterator may stand on one that its list has dropped.
template <class T>
struct ListNode {
    T Data{};
    std::shared_ptr<ListNode> Next;

    ListNode(T data, std::shared_ptr<ListNode> next) : Data(std::move(data)), Next(std::move(next)) {}
    /// Frees the tail in a loop: recursion would overflow the stack on a long list.
    ~ListNode() {
        while (Next.use_count() == 1) Next = std::move(Next->Next);
    }
};

template <class T>
class SCLinkedList final : public ISCList<T>, public Iteratable<T> {
    using Link = std::shared_ptr<ListNode<T>>;

public:
    /// Walks the live nodes, so it sees what is inserted or removed ahead of it.
    class LinkedListIterator final : public Brask::Iterator<T> {
    public:
        explicit LinkedListIterator(Link head) : m_CurrentNode(std::make_shared<ListNode<T>>(T(), std::move(head))) {}

        bool HasNext() const override { return m_CurrentNode->Next != nullptr; }
        T Next() override {
            if (!HasNext()) return T();
            m_CurrentNode = Link(m_CurrentNode->Next);
            return m_CurrentNode->Data;
        }

    private:
        Link m_CurrentNode;
    };

    SCLinkedList() = default;
    SCLinkedList(const SCLinkedList&) = delete;

    void InsertHead(T data) { m_HeadNode = std::make_shared<ListNode<T>>(std::move(data), m_HeadNode); }
    void InsertTail(T data) {
        (IsEmpty() ? m_HeadNode : TailNode()->Next) = std::make_shared<ListNode<T>>(std::move(data), nullptr);
    }
    void RemoveHead() { RemoveAt(0); }

    /// An index below 0 removes the head.
    bool RemoveAt(int index) {
        Link* link = &m_HeadNode;
        for (; *link && index > 0; --index) link = &(*link)->Next;
        if (!*link) return false;
        *link = Link((*link)->Next);
        return true;
    }

    bool Remove(const T& data) {
        const int index = Query(data);
        return index >= 0 && RemoveAt(index);
    }

    /// The position of the first equal element, or -1.
    int Query(const T& data) const {
        int index = 0;
        for (const ListNode<T>* node = HeadNode(); node; node = node->Next.get(), ++index)
            if (node->Data == data) return index;
        return -1;
    }

    ListNode<T>* HeadNode() const { return m_HeadNode.get(); }
    ListNode<T>* TailNode() const {
        ListNode<T>* node = HeadNode();
        while (node && node->Next) node = node->Next.get();
        return node;
    }
    T HeadData() const { return IsEmpty() ? T() : HeadNode()->Data; }
    T TailData() const { return IsEmpty() ? T() : TailNode()->Data; }
    bool IsEmpty() const { return !m_HeadNode; }

    void Accept(IListVisitor<T>& visitor) const override {
        Accept([&](const T& data) { visitor.Visit(data); });
    }
    void Accept(const ListVisitorDelegate<T>& visitor) const override {
        for (LinkedListIterator iterator(m_HeadNode); iterator.HasNext();) visitor(iterator.Next());
    }
    std::unique_ptr<Brask::Iterator<T>> Iterator() const override {
        return std::make_unique<LinkedListIterator>(m_HeadNode);
    }

private:
    Link m_HeadNode;
};

/// An empty stack answers with T's default value.
template <class T>
class SCStack {
public:
    void Push(T data) { m_List.InsertHead(std::move(data)); }
    T Pop() {
        T top = Top();
        m_List.RemoveHead();
        return top;
    }
    T Top() const { return m_List.HeadData(); }
    bool IsEmpty() const { return m_List.IsEmpty(); }

private:
    SCLinkedList<T> m_List;
};

} // namespace Brask
