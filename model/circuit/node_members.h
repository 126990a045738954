#pragma once
// Which components have a terminal on each node and which wires name each
// node, so that merging two nodes visits what it relabels instead of every
// listed component and wire: a replay adds thousands of wires in a row.
//
// AddWire and the deletions keep it as they change nodes, and the prune lists it
// afresh as it regroups them. Whatever else renumbers nodes (a split) forgets it, and
// so does a list closing its holes, which ends the items taken off it: the next merge
// builds it again from the lists.
// An entry may be stale (its object has left the node since) or repeated: the
// users test the object's node before they act on it.
//
// Each node's members are a chain through one array, so that building it
// allocates nothing per node and a merge hands a whole chain over at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/circuit/circuit_lists.h"
#include "model/circuit/id_index.h"

class Component;
class Wire;

class NodeMembers {
 public:
  void Forget();
  // Empty and kept from now on: the caller adds every member of the lists.
  void StartAfresh(const ComponentList& components, const WireList& wires);
  void BuildIfForgotten(const ComponentList& components, const WireList& wires);

  // Both do nothing while forgotten: the next build finds the change in the lists.
  void AddComponent(int32_t node, Component& component);
  void AddWire(int32_t node, Wire& wire);

  // Visits the components listed on `from` and hands them all to `to`.
  template <typename Visit>
  void MoveComponents(int32_t from, int32_t to, Visit visit) {
    const int source = Find(from);
    if (source < 0) return;
    int last = -1;
    for (int entry = heads_[source].components; entry >= 0; entry = components_[entry].next) {
      visit(*components_[entry].member);
      last = entry;
    }
    if (last < 0) return;
    Heads& target = heads_[Place(to)];
    components_[last].next = target.components;
    target.components = heads_[source].components;
    heads_[source].components = -1;
  }
  // Visits the wires listed as naming the node.
  template <typename Visit>
  void EachWire(int32_t node, Visit visit) {
    const int place = Find(node);
    if (place < 0) return;
    for (int entry = heads_[place].wires; entry >= 0; entry = wires_[entry].next)
      visit(*wires_[entry].member);
  }

 private:
  template <typename Member>
  struct Entry {
    Member* member;
    int next;  // the next entry of the chain, -1 at its end
  };
  struct Heads {
    int components = -1;
    int wires = -1;
  };

  int Find(int32_t node) const { return places_.Find(node); }
  int Place(int32_t node);  // the node's heads, made on first use

  bool built_ = false;
  int componentClosings_ = 0;  // the lists' Closings when it was built
  int wireClosings_ = 0;
  IdIndex places_;  // node id → its place in heads_
  std::vector<Heads> heads_;
  std::vector<Entry<Component>> components_;
  std::vector<Entry<Wire>> wires_;
};
