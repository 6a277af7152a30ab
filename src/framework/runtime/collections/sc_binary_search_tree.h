/*
 * Keeps elements in order by sending lower scores left and equal or higher ones right. Insert and
 * Find walk down with the same SideFor and Link, and changes of shape go through Attach, which
 * keeps a node's parent and side in step with the link that owns it. Scores are asked for at each
 * comparison and not stored, so an element's score must stay the same, and the element alive,
 * while it is in the tree.
 */
#pragma once

// An unbalanced search tree over elements that supply their own score. It does not own them.

#include "base/console.h"
#include "framework/runtime/collections/sc_linked_list.h"

#include <span>
#include <stdexcept>
#include <utility>

namespace Brask {

class IBinarySearchTreeElement {
public:
    virtual ~IBinarySearchTreeElement() = default;
    virtual float SortScore() const = 0;
};

template <std::derived_from<IBinarySearchTreeElement> T>
class SCBinarySearchTree final : public Iteratable<T*> {
public:
    // Names the link that holds a node; kRoot goes with a null parent and means m_HeadNode.
    enum class eNodeType { kLeft, kRight, kRoot };
    using DataVisitor = std::function<void(T* data)>;

    class Node {
    public:
        explicit Node(T* data) : m_Data(data) {}

        bool IsLeaf() const { return !LeftChild && !RightChild; }
        Node* Parent() const { return m_Parent; }
        eNodeType NodeType() const { return m_NodeType; }
        T* Data() const { return m_Data; }
        float SortScore() const { return m_Data->SortScore(); }
        void SetParent(Node* parent, eNodeType nodeType) {
            m_Parent = parent;
            m_NodeType = nodeType;
        }

        std::unique_ptr<Node> LeftChild, RightChild;

    private:
        // Does not own: the parent owns this node through one of its child links.
        Node* m_Parent = nullptr;
        eNodeType m_NodeType = eNodeType::kRoot;
        T* m_Data;
    };

    /// Gives the elements by ascending score. Nothing may be removed while it is in use.
    class BinarySearchTreeIterator final : public Brask::Iterator<T*> {
    public:
        explicit BinarySearchTreeIterator(Node* head) : m_Current(head) {}

        bool HasNext() const override { return m_Current || !m_Stack.IsEmpty(); }
        T* Next() override {
            // Stacks the way down to the lowest score, since a node is due only after its left
            // subtree. With 2 above 1 and 3, the first call stacks 2 and 1 and gives 1, the second
            // gives 2 and moves to 3.
            for (; m_Current; m_Current = m_Current->LeftChild.get()) m_Stack.Push(m_Current);
            // An empty stack pops a null pointer, which makes a call past the end return null.
            const Node* node = m_Stack.Pop();
            if (!node) return nullptr;
            m_Current = node->RightChild.get();
            return node->Data();
        }

    private:
        Node* m_Current;
        SCStack<Node*> m_Stack;
    };

    /// Sorted input makes one long chain, too deep to free by recursion.
    ~SCBinarySearchTree() override {
        while (m_HeadNode) Unlink(*m_HeadNode);
    }

    Node* HeadNode() const { return m_HeadNode.get(); }

    // Equal scores come out in the order of insertion. A pointer inserted twice gets two nodes,
    // and Remove takes out one of them.
    void Insert(T* data) {
        if (!data) throw std::invalid_argument("BinarySearchTree Not Support Insert Null Object");
        Node* parent = nullptr;
        eNodeType side = eNodeType::kRoot;
        // In an empty tree the head link is null, so the loop ends at once and the new node
        // becomes the head.
        while (Node* next = Link(parent, side).get()) {
            parent = next;
            side = SideFor(*data, *parent);
        }
        Attach(std::make_unique<Node>(data), parent, side);
    }

    void Insert(std::span<T* const> array) {
        for (T* data : array) Insert(data);
    }

    // The score only steers the walk; a match is the same pointer, not an equal score.
    Node* Find(Node* head, const T* data) {
        while (data && head && head->Data() != data) head = Link(head, SideFor(*data, *head)).get();
        return data ? head : nullptr;
    }

    void Remove(const T* data) {
        if (Node* node = Find(HeadNode(), data))
            Unlink(*node);
        else if (data)
            Console::Info("Not Find DeleteNode");
    }

    void Accept(const DataVisitor& visitor) const {
        for (BinarySearchTreeIterator iterator(HeadNode()); iterator.HasNext();) visitor(iterator.Next());
    }

    std::unique_ptr<Brask::Iterator<T*>> Iterator() const override {
        return std::make_unique<BinarySearchTreeIterator>(HeadNode());
    }

    // The head must not be null.
    static Node* GetMinNode(Node* head) {
        while (head->LeftChild) head = head->LeftChild.get();
        return head;
    }

private:
    static eNodeType SideFor(const T& data, const Node& node) {
        return data.SortScore() < node.SortScore() ? eNodeType::kLeft : eNodeType::kRight;
    }

    std::unique_ptr<Node>& Link(Node* parent, eNodeType side) {
        if (!parent) return m_HeadNode;
        return side == eNodeType::kLeft ? parent->LeftChild : parent->RightChild;
    }

    void Attach(std::unique_ptr<Node> node, Node* parent, eNodeType side) {
        // Null when a leaf is removed: the link is then simply emptied.
        if (node) node->SetParent(parent, side);
        Link(parent, side) = std::move(node);
    }

    /// The right child takes the node's place, and the left subtree hangs from its smallest element.
    void Unlink(Node& node) {
        // The left subtree scores below everything on the right, so it fits under the right side's
        // minimum, whose left link is free. Removing 5 above 3 and 8, where 8 has 6 on its left,
        // puts 3 under 6 and 8 at the head.
        if (node.RightChild && node.LeftChild)
            Attach(std::move(node.LeftChild), GetMinNode(node.RightChild.get()), eNodeType::kLeft);
        // The child is moved out before the assignment in Attach frees the node, which must not be
        // used afterwards.
        Attach(std::move(node.RightChild ? node.RightChild : node.LeftChild), node.Parent(), node.NodeType());
    }

    std::unique_ptr<Node> m_HeadNode;
};

} // namespace Brask
