// Page functions of the program's help, welcome, settings and update pages.
//
// The program reaches a page through navigateToSection, setupWelcomeFirstPage,
// setupAssociationsCheckboxes, navigateToDOA, clickLangTab, navigateToExpert
// and setupUpdatePage. A page reaches the program through the window property
// parentWebView; in an ordinary browser it is missing and every call to it
// is skipped.

var zqCurrentSection = '';

function zqBridge() {
    if (typeof parentWebView === 'undefined' || !parentWebView)
        return null;
    return parentWebView;
}

// Calls parentWebView[name](args...) when the page object offers it.
function zqCall(name) {
    var bridge = zqBridge();
    if (!bridge || typeof bridge[name] !== 'function')
        return undefined;
    return bridge[name].apply(bridge, Array.prototype.slice.call(arguments, 1));
}

// Hands the text of a section file to done(text). A compiled-in page asks
// the program for its neighbours; a page from the network fetches them.
function zqReadFile(file, done) {
    var bridge = zqBridge();
    if (bridge && !bridge.IsUrlOnline()) {
        done(bridge.GetUrlContent(file));
        return;
    }
    var request = new XMLHttpRequest();
    request.onreadystatechange = function () {
        if (request.readyState === 4)
            done(request.status === 200 ? request.responseText : '');
    };
    try {
        request.open('GET', file, true);
        request.send(null);
    } catch (e) {
        done('');
    }
}

function zqMarkCurrent(section) {
    var entries = document.querySelectorAll('#menu li');
    for (var i = 0; i < entries.length; ++i)
        entries[i].className = entries[i].id === section ? 'current' : '';
}

// Shows the page file in the content area and marks the menu entry of the
// section as current.
function navigateToSection(page, section) {
    if (section === 'assoc' && zqCall('ShowNativeAssocDlg') === true)
        return;
    zqReadFile(page, function (text) {
        var content = document.getElementById('content');
        if (!content)
            return;
        content.innerHTML = text;
        content.scrollTop = 0;
        zqCurrentSection = section;
        zqMarkCurrent(section);
        var setup = zqSectionSetup[section];
        if (setup)
            setup();
    });
}

// The id of the section shown ('' before the first one).
function currentSection() {
    return zqCurrentSection;
}

// Opens a section of the menu by its id.
function zqOpen(section) {
    var entry = document.getElementById(section);
    if (entry && entry.getAttribute('data-file'))
        navigateToSection(entry.getAttribute('data-file'), section);
}

// Opens a help topic: from the help menu when the page has it, else from the
// help folder beside this page.
function zqOpenTopic(file, section) {
    if (document.getElementById(section)) {
        zqOpen(section);
        return;
    }
    var folder = document.body.getAttribute('data-help-folder') || '';
    navigateToSection(folder + file, section);
}

function setupWelcomeFirstPage(first) {
    zqOpen(first ? 'lang' : 'info');
}

function navigateToDOA() {
    zqOpen('openaction');
}

function clickLangTab() {
    zqOpen('lang');
}

function navigateToExpert() {
    zqOpen('expert');
}

// Ticks the kind boxes after the bits (bit n for box n). Without the right
// to change them the boxes are disabled and a note says why; the program's
// own format can be associated here but not released.
function setupAssociationsCheckboxes(canApply, bits) {
    for (var n = 0; n < 11; ++n) {
        var box = document.getElementById('assoc-' + n);
        if (!box)
            continue;
        box.checked = ((bits >> n) & 1) === 1;
        box.disabled = !canApply || (n === 0 && box.checked);
    }
    var apply = document.getElementById('assoc-apply');
    if (apply)
        apply.style.display = canApply ? '' : 'none';
    var note = document.getElementById('assoc-rights');
    if (note)
        note.style.display = canApply ? 'none' : '';
}

function zqApplyAssociations() {
    var bits = 0;
    for (var n = 0; n < 11; ++n) {
        var box = document.getElementById('assoc-' + n);
        if (box && box.checked)
            bits += 1 << n;
    }
    zqCall('ApplyAssociations', bits);
}

// The open-action buttons in page order: ask, open, extract, ask for a folder.
var zqDoaCalls = ['ApplyDOAAskUser', 'ApplyDOAOpen', 'ApplyDOAExtract', 'ApplyDOAAskFolder'];

function zqApplyDOA(index) {
    zqCall(zqDoaCalls[index]);
}

function zqSetLocale(name) {
    zqCall('SetLocale', name);
}

// The maker's translation page, in the desktop's browser; the view itself
// never leaves the page.
function zqOpenTranslation() {
    var url = zqCall('GetTranslationUrl');
    if (typeof url === 'string' && url !== '')
        zqCall('OpenURLWithDS', url);
}

function zqSetChecked(id, value) {
    var box = document.getElementById(id);
    if (box && typeof value === 'boolean')
        box.checked = value;
}

function zqSetEnabled(id, value) {
    var box = document.getElementById(id);
    if (box && typeof value === 'boolean')
        box.disabled = !value;
}

function zqSetText(id, value) {
    var field = document.getElementById(id);
    if (field && typeof value === 'string')
        field.value = value;
}

// Boxes of the miscellaneous section: box id, reading call, writing call.
var zqMiscBoxes = [
    ['misc-hidden', 'DoShowHiddenFiles', 'SetShowHiddenFiles'],
    ['misc-update', 'DoAutoUpdate', 'SetAutoUpdate'],
    ['misc-skiproot', 'DoSkipRootFolder', 'SetSkipRootFolder'],
    ['misc-context', 'IsContextMenuIntegrationEnabled', 'SetContextMenuIntegrationEnabled'],
    ['misc-smalltoolbar', 'DoShowSmallToolBar', 'SetShowSmallToolBar'],
    ['misc-bigextract', 'DoAlwaysExtractBigButton', 'SetAlwaysExtractBigButton'],
    ['misc-stats', 'DoSendStats', 'SetSendStats']
];

function zqMiscChanged(id) {
    for (var i = 0; i < zqMiscBoxes.length; ++i) {
        if (zqMiscBoxes[i][0] !== id)
            continue;
        zqCall(zqMiscBoxes[i][2], document.getElementById(id).checked);
        if (id === 'misc-context')
            zqSetChecked(id, zqCall('IsContextMenuIntegrationEnabled'));
    }
}

function zqExpertChanged(id) {
    var field = document.getElementById(id);
    if (!field)
        return;
    if (id === 'expert-terminal')
        zqCall('SetTerminalPath', field.value);
    else if (id === 'expert-viewer')
        zqCall('SetExternalViewerPath', field.value);
    else if (id === 'expert-editor')
        zqCall('SetExternalEditorPath', field.value);
    else if (id === 'expert-standard')
        zqCall('SetShowFilesExtractedToStandardFolderEnabled', field.checked);
    else if (id === 'expert-protection')
        zqCall('SetSkipProtectionAlert', field.checked);
}

// What each section does when it is shown.
var zqSectionSetup = {
    lang: function () {
        // Without a translation page the entry is shown disabled.
        var entry = document.getElementById('translate');
        if (!entry)
            return;
        var url = zqCall('GetTranslationUrl');
        var available = typeof url === 'string' && url !== '';
        entry.className = available ? '' : 'disabled';
        entry.setAttribute('aria-disabled', available ? 'false' : 'true');
        var none = document.getElementById('translate-none');
        if (none)
            none.style.display = available ? 'none' : '';
    },
    openaction: function () {
        var index = zqCall('GetCurrentDOA');
        var button = document.getElementById('doa-' + (typeof index === 'number' ? index : 0));
        if (button)
            button.checked = true;
    },
    assoc: function () {
        zqCall('SetupAssociations');
    },
    misc: function () {
        zqSetChecked('misc-hidden', zqCall('DoShowHiddenFiles'));
        zqSetChecked('misc-update', zqCall('DoAutoUpdate'));
        zqSetChecked('misc-opentarget', zqCall('DoOpenTargetDirectoryAfterExtract'));
        zqSetChecked('misc-skiproot', zqCall('DoSkipRootFolder'));
        zqSetChecked('misc-context', zqCall('IsContextMenuIntegrationEnabled'));
        zqSetEnabled('misc-context', zqCall('IsContextMenuIntegrationChangingEnabled'));
        zqSetChecked('misc-smalltoolbar', zqCall('DoShowSmallToolBar'));
        zqSetChecked('misc-stats', zqCall('DoSendStats'));
        zqSetChecked('misc-bigextract', zqCall('DoAlwaysExtractBigButton'));
    },
    expert: function () {
        zqSetText('expert-terminal', zqCall('GetTerminalPath'));
        zqSetText('expert-viewer', zqCall('GetExternalViewerPath'));
        zqSetText('expert-editor', zqCall('GetExternalEditorPath'));
        zqSetChecked('expert-standard', zqCall('IsShowFilesExtractedToStandardFolderEnabled'));
        zqSetChecked('expert-protection', zqCall('IsSkipProtectionAlert'));
        zqSetEnabled('expert-standard', zqCall('IsContextMenuIntegrationChangingEnabled'));
    }
};

// Wires the menu and opens the page's default section.
function zqStart() {
    var entries = document.querySelectorAll('#menu li');
    for (var i = 0; i < entries.length; ++i) {
        entries[i].onclick = (function (id) {
            return function () {
                zqOpen(id);
                return false;
            };
        })(entries[i].id);
    }
    var first = document.body.getAttribute('data-default-section');
    if (first)
        zqOpen(first);
}

// The update pages: shows the version they are about.
function setupUpdatePage(version) {
    var field = document.getElementById('version');
    if (field)
        field.textContent = version;
}
