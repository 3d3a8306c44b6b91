#pragma once

#include "visual/datavalue.h"
#include "visual/listnodes.h"

#include <vector>

// The member operations of std::list and std::forward_list as libstdc++ performs them, on a
// CListNodes picture: the same pointer writes in the same order, the same comparisons in the
// same order (each told and counted as the instrumented values tell them), and a node
// allocated for every value inserted. Each operation is one library call of the narration,
// which ends with its counts against the standard's guarantee. Nodes and lists are the
// picture's handles; positions are nodes (a list's header is its end( ) or before_begin( )).
// Every operation lays the picture out again once it is done.

/// A list made from the values (as its initializer-list constructor makes it), drawn at once
/// in `row`; returns its header.
int MakeListOf(CListNodes& p, const CString& name, int row, CListNodes::EKind kind,
               const std::vector<int>& values);
/// l.push_back( value ), l.push_front( value ), l.insert( pos, value ): returns the new node.
int ListPushBack(CListNodes& p, int list, const CDataValue<int>& value);
int ListPushFront(CListNodes& p, int list, const CDataValue<int>& value);
int ListInsert(CListNodes& p, int list, int pos, const CDataValue<int>& value);
/// l.erase( pos ): returns the node after the erased one.
int ListErase(CListNodes& p, int list, int pos);
/// l.splice( pos, other ): every node of other, before pos.
void ListSpliceAll(CListNodes& p, int list, int pos, int other);
/// l.splice( pos, other, i ): the node i of other, before pos.
void ListSpliceOne(CListNodes& p, int list, int pos, int other, int i);
/// l.splice( pos, other, first, last ): the nodes [first, last) of other, before pos.
void ListSpliceRange(CListNodes& p, int list, int pos, int other, int first, int last);
/// l.remove( value ), l.unique( ): return how many nodes went. `scratchRow` is where the
/// library's local list of the nodes to destroy is drawn.
int ListRemove(CListNodes& p, int list, int value, int scratchRow);
int ListUnique(CListNodes& p, int list, int scratchRow);
/// l.remove_if( pred ): `pred` is asked once a node, told as "pred(4)? yes".
int ListRemoveIf(CListNodes& p, int list, bool (*pred)(int), int scratchRow);
/// l.merge( other ): both sorted.
void ListMerge(CListNodes& p, int list, int other);
void ListReverse(CListNodes& p, int list);
/// l.sort( ): the carry and the buckets tmp[0], tmp[1], ... are drawn from `scratchRow` down,
/// each bucket once the sort first reaches it.
void ListSort(CListNodes& p, int list, int scratchRow);

/// f.insert_after( pos, value ), f.push_front( value ): return the new node.
int ForwardInsertAfter(CListNodes& p, int list, int pos, const CDataValue<int>& value);
int ForwardPushFront(CListNodes& p, int list, const CDataValue<int>& value);
/// f.erase_after( pos ): returns the node after the erased one (-1 for the end).
int ForwardEraseAfter(CListNodes& p, int list, int pos);
/// f.splice_after( pos, other ): every node of other, after pos.
void ForwardSpliceAfter(CListNodes& p, int list, int pos, int other);
