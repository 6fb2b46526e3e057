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

// Arabic script in this web view: a run of Arabic letters that shares its
// text with a space or a mark is measured as if it were that space or mark
// alone, so lines never wrap and words are drawn over their neighbours. A
// run that stands alone in an element is measured right. So every run of
// Arabic letters, and every run of other characters between them, gets an
// element of its own; spaces stay plain text, where the lines may break.
// Words are never cut: the view does not join letters across elements. The
// zero-width non-joiner is kept apart from the letters it separates, since
// inside a run it is ignored and the letters are drawn joined. Text without
// Arabic letters is left as it is.
var zqArabicLetter = /[\u0610-\u061A\u0620-\u065F\u066E-\u06D3\u06D5-\u06DC\u06DF-\u06E8\u06EA-\u06EF\u06FA-\u06FF\u0750-\u077F\u08A0-\u08FF\uFB50-\uFD3D\uFD50-\uFDFB\uFE70-\uFEFC\u200D]/;
var zqRunClass = 'zq-run';

// The runs of text: [kind, text] with kind 's' (spaces), 'a' (Arabic
// letters), 'j' (non-joiners) or 'o' (anything else).
function zqRuns(text) {
    var runs = [];
    for (var i = 0; i < text.length; ++i) {
        var c = text.charAt(i);
        var kind = /\s/.test(c) ? 's' : c === '\u200C' ? 'j' : zqArabicLetter.test(c) ? 'a' : 'o';
        if (runs.length && runs[runs.length - 1][0] === kind && kind !== 'j')
            runs[runs.length - 1][1] += c;
        else
            runs.push([kind, c]);
    }
    return runs;
}

function zqSeparateTextNode(node) {
    var text = node.nodeValue;
    if (!zqArabicLetter.test(text))
        return;
    var parent = node.parentNode;
    var runs = zqRuns(text);
    // Already one run in an element of its own.
    if (runs.length === 1 && parent.className === zqRunClass)
        return;
    var pieces = document.createDocumentFragment();
    for (var i = 0; i < runs.length; ++i) {
        var piece;
        if (runs[i][0] === 's') {
            piece = document.createTextNode(runs[i][1]);
        } else {
            piece = document.createElement('span');
            piece.className = zqRunClass;
            piece.appendChild(document.createTextNode(runs[i][1]));
        }
        // Separated already: the observer passes over its insertion.
        piece.zqSeparated = true;
        pieces.appendChild(piece);
    }
    parent.replaceChild(pieces, node);
}

// Separates the runs of every text below root (root itself may be text).
function zqSeparateArabicRuns(root) {
    if (!root)
        return;
    if (root.nodeType === 3) {
        if (root.parentNode)
            zqSeparateTextNode(root);
        return;
    }
    if (root.nodeType !== 1 && root.nodeType !== 9 && root.nodeType !== 11)
        return;
    if (root.nodeType === 1 && /^(SCRIPT|STYLE|TEXTAREA|TITLE|OPTION)$/.test(root.nodeName))
        return;
    var texts = [];
    var walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT, null, false);
    for (var node = walker.nextNode(); node; node = walker.nextNode()) {
        var up = node.parentNode;
        if (up && !/^(SCRIPT|STYLE|TEXTAREA|TITLE|OPTION)$/.test(up.nodeName))
            texts.push(node);
    }
    for (var i = 0; i < texts.length; ++i)
        zqSeparateTextNode(texts[i]);
}

// On load, and again for whatever the page later puts in place of its
// content (sections, texts set by the program); the pieces the separation
// itself puts in are not walked again. A text changed in place is.
function zqWatchArabicRuns() {
    zqSeparateArabicRuns(document.body);
    if (typeof MutationObserver === 'undefined')
        return;
    new MutationObserver(function (changes) {
        for (var i = 0; i < changes.length; ++i) {
            var added = changes[i].addedNodes;
            for (var n = 0; n < added.length; ++n)
                if (added[n].parentNode && !added[n].zqSeparated)
                    zqSeparateArabicRuns(added[n]);
            if (changes[i].type === 'characterData')
                zqSeparateArabicRuns(changes[i].target);
        }
    }).observe(document.body, {childList: true, characterData: true, subtree: true});
}

if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', zqWatchArabicRuns);
else
    zqWatchArabicRuns();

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
// Marks the entry of the language the pages are in: that is the interface
// language, since each language has its own pages.
function zqMarkCurrentLanguage() {
    var lang = (document.documentElement.lang || '').replace('-', '_');
    var aliases = {no: 'nb_NO'};
    var ids = [lang, lang.split('_')[0], aliases[lang]];
    for (var i = 0; i < ids.length; ++i) {
        var link = ids[i] ? document.getElementById('lang-' + ids[i]) : null;
        if (!link)
            continue;
        link.parentNode.className = 'current';
        link.setAttribute('aria-current', 'true');
        return;
    }
}

var zqSectionSetup = {
    lang: function () {
        zqMarkCurrentLanguage();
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
