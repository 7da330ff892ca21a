#!/usr/bin/env python3
"""Checks the library graph against the sources and the architecture page.

Usage: check_modules.py <module graph written by CMake> <source root>

Each library owns folders. An include of a header in another library's
folder must be covered by a declared link of the including library; every
declared link must be used by some include; the links must not form a cycle;
and the graph block of docs/ARCHITECTURE.md must list the same links.

An umbrella (folders "INTERFACE") owns no folder and stands for the libraries
it links: linking it covers an include of any of theirs, and it counts as
used when one of theirs is included.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def read_graph(path):
    modules = {}
    with open(path) as graph:
        for line in graph:
            parts = line.split()
            if not parts:
                continue
            name = parts[0]
            folders = [] if parts[1] == 'INTERFACE' else parts[1].split(',')
            depends = set(parts[2].split(',')) if len(parts) > 2 else set()
            modules[name] = (folders, depends)
    return modules


def owner_of(path, owners):
    """The library whose folder holds `path` (the deepest folder wins)."""
    best = None
    for folder, name in owners.items():
        if path.startswith(folder + '/') and (best is None or len(folder) > len(best[0])):
            best = (folder, name)
    return best[1] if best else None


def used_links(modules, root):
    owners = {folder: name for name, (folders, _) in modules.items() for folder in folders}
    used = {name: {} for name in modules}
    for folder, name in owners.items():
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for file in files:
                if not file.endswith(('.h', '.cpp')):
                    continue
                source = os.path.relpath(os.path.join(directory, file), root)
                if owner_of(source, owners) != name:
                    continue
                with open(os.path.join(root, source), errors='replace') as text:
                    for header in INCLUDE.findall(text.read()):
                        relative = os.path.normpath(os.path.join(os.path.dirname(source), header))
                        target = owner_of(header, owners) or owner_of(relative, owners)
                        if target and target != name:
                            used[name].setdefault(target, f'{source} includes "{header}"')
    return used


def members(name, modules):
    """The libraries with folders that linking `name` stands for: itself,
    or for an umbrella everything under it."""
    if name not in modules:
        return set()
    folders, depends = modules[name]
    if folders:
        return {name}
    found = set()
    for dep in depends:
        found |= members(dep, modules)
    return found


def find_cycle(modules):
    state = {}

    def visit(name, path):
        state[name] = 'open'
        for dep in sorted(modules[name][1]):
            if dep not in modules:
                continue
            if state.get(dep) == 'open':
                return path[path.index(dep):] + [dep] if dep in path else path + [dep]
            if dep not in state:
                cycle = visit(dep, path + [dep])
                if cycle:
                    return cycle
        state[name] = 'done'
        return None

    for name in sorted(modules):
        if name not in state:
            cycle = visit(name, [name])
            if cycle:
                return cycle
    return None


def documented_graph(root):
    """The `library: links` lines of the page's fenced block after
    "<!-- library graph -->"."""
    page = open(os.path.join(root, 'docs', 'ARCHITECTURE.md')).read()
    match = re.search(r'<!-- library graph -->\s*```[^\n]*\n(.*?)```', page, re.S)
    if not match:
        return None
    graph = {}
    for line in match.group(1).splitlines():
        if ':' in line:
            name, links = line.split(':', 1)
            graph[name.strip()] = set(links.split())
    return graph


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[2])
        return 2
    if not os.path.isfile(sys.argv[1]):
        print(f'{sys.argv[1]}: no library graph; configure the build with CMake first')
        return 2
    modules = read_graph(sys.argv[1])
    root = sys.argv[2]
    faults = []
    used = used_links(modules, root)
    for name, (folders, depends) in sorted(modules.items()):
        if not folders:
            continue
        covered = set().union(*(members(dep, modules) for dep in depends))
        for target, example in sorted(used[name].items()):
            if target not in covered:
                faults.append(f'{name} does not link {target}, but {example}')
        for dep in sorted(depends):
            if dep in modules and not members(dep, modules) & set(used[name]):
                faults.append(f'{name} links {dep} but includes none of its headers')
    cycle = find_cycle(modules)
    if cycle:
        faults.append('the libraries form a cycle: ' + ' -> '.join(cycle))
    documented = documented_graph(root)
    declared = {name: depends & set(modules) for name, (_, depends) in modules.items()}
    if documented is None:
        faults.append('docs/ARCHITECTURE.md has no library graph block')
    elif documented != declared:
        for name in sorted(set(documented) | set(declared)):
            if name not in documented:
                faults.append(f'docs/ARCHITECTURE.md does not draw {name}')
            elif name not in declared:
                faults.append(f'docs/ARCHITECTURE.md draws {name}, which CMake does not build')
            elif documented[name] != declared[name]:
                faults.append(f'docs/ARCHITECTURE.md draws {name}: {" ".join(sorted(documented[name]))}'
                              f'; CMake links {name}: {" ".join(sorted(declared[name]))}')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
