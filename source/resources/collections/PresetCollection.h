// The presets of an editor's command, as the effect dialogs' presets box and the manager page list them.
#pragma once

#include "host/Commands.h"
#include "host/Context.h"
#include "resources/collections/FileCollection.h"

#include <functional>
#include <optional>

/// The files of a command's presets, which the command itself lists. Renaming and copying ask the command for the
/// file name that belongs to a preset name. The owner sets the context and the command before the first UpdateList.
class VELA_CONTROLS_API CResourceCollectionFromPresets : public CResourceCollectionFromFiles
{
public:
    CResourceCollectionFromPresets() = default;
    ~CResourceCollectionFromPresets() override;

    /// The index of the first entry whose label equals the name, case ignored; -1 when none.
    virtual void FindByName(CString& name, int& index);
    /// The first label as the command listed it, before sorting; empty when there is none.
    virtual CString GetFirstPreset();

    /// Raises CQException 110 without a command.
    void UpdateList(CWnd* parent) override;
    bool Rename(int index, const CString& newName, CWnd* parent, CString* newId2, CString* newId3) override;
    bool Copy(int* indexes, int count, const CString& folder, bool& folderIncluded, CWnd* parent, CString* a,
              CString* b, CString* c, const CString* newName) override;

    CComPtr<ICommandExecutionContext> m_pContext;
    CComPtr<IVelaCommand> m_pCommand;

protected:
    /// Asks the command for its presets; a failure raises CQException.
    void ListPresets(CStringArray& names, CStringArray& paths, std::vector<SResourceFolder>& folders);

private:
    /// The file name that the command gives a preset of that name.
    CString PresetFileName(const CString& name);
};

/// Presets behind two entries without a file: the last-used entry, when it is shown, then the default entry.
///
/// Invariant: the paths and labels start with the leading entries that the last UpdateList stored (none before the
/// first and after a failed one), and only those are listed ahead of the sorted presets.
class VELA_CONTROLS_API CResourceCollectionPresetWithStrings : public CResourceCollectionFromPresets
{
public:
    void SetDefaultString(CString text) { m_defaultText = text; }
    /// From then on there is a last-used entry. Takes effect at the next UpdateList, as do the other setters.
    void SetLastUsedString(CString text);
    /// Listed only once a last-used text is set.
    void SetLastUsedPreset(bool shown) { m_lastUsedShown = shown; }

    void UpdateList(CWnd* parent) override;
    void FillList() override;
    /// Empty for the leading entries.
    CString GetDefaultCategory(int index) override;

protected:
    /// The label under which a preset is listed, or none to leave it out.
    using PresetFilter = std::function<std::optional<CString>(const CString& name)>;
    /// Stores the leading entries and the presets that the filter keeps.
    void UpdateWithFilter(const PresetFilter& filter);

private:
    /// How many leading entries the listing shows.
    int ListedLeadingCount() const;

    CString m_defaultText;
    CString m_lastUsedText;
    bool m_lastUsedShown = false;
    int m_leadingEntries = 1;
    /// What the last UpdateList stored: leading entries in the arrays, and whether the last-used one is listed.
    int m_storedLeading = 0;
    bool m_lastUsedListed = false;
};

/// Presets whose names begin with a prefix are special. Normally they are left out; in the special mode only they
/// are listed, under the rest of their names after the prefix and a separator. The leading entries keep their labels.
class VELA_CONTROLS_API CResourceCollectionPresetForRezuv : public CResourceCollectionPresetWithStrings
{
public:
    void SetPrefixString(CString prefix) { m_prefix = prefix; }
    void SetSpecialMode(bool on) { m_specialMode = on; }

    void UpdateList(CWnd* parent) override;

private:
    bool m_specialMode = false;
    CString m_prefix;
};
