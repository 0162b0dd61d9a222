// The listener the program puts into every window of every page, before any script of the page runs
// (the web layer calls it when the engine makes the window). It is a function expression: the layer
// calls it with the frame's link object, then deletes the secret name the link was reached by.
//
// What the program hears of the user's commands (presses, clicks, keys, the wheel, menus, selections)
// comes from the page view itself, where a page's script cannot come between. This listener carries
// the program's answers into the page's own event flow, so that the page's listeners see a refused
// action as refused (`defaultPrevented`), and reports what the page sees first:
//  - the pointer's moves, and its coming onto an element (the engine has found the element);
//  - the start of a drag and of a selection, which the engine decides on inside the page;
//  - the arrival of the document (parsed; pictures may still be loading);
//  - a document rewritten in place (document.open, a late document.write);
//  - an element the program put into the page (marked with `removalMark`) taken away with the body's
//    content (`document.body.innerHTML = ...`) or the body itself.
//
// Guards against the page:
//  - Strict mode: a page function it comes across cannot climb to it through `caller`.
//  - Every engine function and accessor it uses is taken now, before the page could replace it on
//    the prototypes; later replacements change nothing here.
//  - Only events the engine made from real input (`isTrusted`) are passed on; events a page script
//    dispatches go to the page alone.
//  - Nothing on the window names the link: it lives in this closure only.
(function (link, windowNumber, removalMark) {
    'use strict';
    if (!link) return;

    var call = Function.prototype.call;
    var protoOf = Object.getPrototypeOf;
    var describe = Object.getOwnPropertyDescriptor;
    var blank = Object.create;
    var doc = document;
    var addToWindow = call.bind(window.addEventListener);
    var addToDocument = call.bind(doc.addEventListener);

    // The engine's getter of `key` on `proto` (or its prototypes), as a function of the object.
    function accessor(proto, key) {
        for (var p = proto; p; p = protoOf(p)) {
            var d = describe(p, key);
            if (d) return d.get ? call.bind(d.get) : null;
        }
        return null;
    }
    // The first getter of the list that reads `x` (a mouse and a key event keep `altKey` apart).
    function first(list, x) {
        for (var i = 0; i < list.length; i++) {
            if (list[i]) {
                try { return list[i](x); } catch (err) {}
            }
        }
        return undefined;
    }

    var E = Event.prototype, M = MouseEvent.prototype, K = KeyboardEvent.prototype, N = Node.prototype,
        D = Document.prototype;
    var ownTrusted = describe(new Event('zv'), 'isTrusted');
    var trusted = [ownTrusted && ownTrusted.get ? call.bind(ownTrusted.get) : accessor(E, 'isTrusted')],
        target = [accessor(E, 'target')],
        nodeType = [accessor(N, 'nodeType')],
        parent = [accessor(N, 'parentNode')],
        root = [accessor(D, 'documentElement')],
        body = [accessor(D, 'body')],
        ready = [accessor(D, 'readyState')],
        button = [accessor(M, 'button')], buttons = [accessor(M, 'buttons')],
        clientX = [accessor(M, 'clientX')], clientY = [accessor(M, 'clientY')],
        screenX = [accessor(M, 'screenX')], screenY = [accessor(M, 'screenY')],
        keyCode = [accessor(K, 'keyCode')],
        altKey = [accessor(M, 'altKey'), accessor(K, 'altKey')],
        ctrlKey = [accessor(M, 'ctrlKey'), accessor(K, 'ctrlKey')],
        shiftKey = [accessor(M, 'shiftKey'), accessor(K, 'shiftKey')],
        wheelDelta = [accessor(WheelEvent.prototype, 'wheelDelta')],
        prevent = call.bind(E.preventDefault);
    var Observer = MutationObserver, observe = call.bind(Observer.prototype.observe),
        recordTarget = [accessor(MutationRecord.prototype, 'target')],
        removedNodes = [accessor(MutationRecord.prototype, 'removedNodes')],
        count = [accessor(NodeList.prototype, 'length')];

    function user(e) { return first(trusted, e) === true; }
    function num(v) { return typeof v === 'number' ? v | 0 : 0; }
    // The DOM button number as the program counts it: 1 left, 2 right, 4 middle.
    function bit(b) { return b === 0 ? 1 : (b === 1 ? 4 : (b === 2 ? 2 : 0)); }

    // Hands a real event to the program; a refusal cancels the page's default action.
    function send(type, e) {
        var n = first(target, e);
        while (n && first(nodeType, n) !== 1) n = first(parent, n);
        if (!n) n = first(root, doc);
        var f = blank(null);
        f.clientX = num(first(clientX, e)); f.clientY = num(first(clientY, e));
        f.screenX = num(first(screenX, e)); f.screenY = num(first(screenY, e));
        var held = first(buttons, e);
        held = typeof held === 'number' ? (held & 7) : down;
        f.button = (type === 'mousemove' || type === 'mouseover') ? held :
            ((type === 'click' || type === 'dblclick' || type === 'contextmenu' || type === 'dragstart') ?
                bit(first(button, e)) : 0);
        f.keyCode = num(first(keyCode, e));
        f.altKey = first(altKey, e) === true; f.ctrlKey = first(ctrlKey, e) === true;
        f.shiftKey = first(shiftKey, e) === true;
        f.wheelDelta = num(first(wheelDelta, e));
        if (link.dispatch(windowNumber, type, n, f) === false) prevent(e);
    }

    // Capturing listeners on the window: they come before the page's own (added later). The events
    // whose default action the program may refuse, and the pointer's moves (reported from here, the
    // engine having found the element under the pointer already). A press is the view's to report.
    var types = ['click', 'dblclick', 'keydown', 'contextmenu', 'dragstart', 'selectstart', 'mousewheel',
                 'mousemove', 'mouseover'];
    var down = 0;  // the buttons held, where the engine's events do not tell
    var onWindow = [['mousedown', function (e) { if (user(e)) down |= bit(first(button, e)); }],
                    ['mouseup', function (e) { if (user(e)) down &= ~bit(first(button, e)); }]];
    for (var i = 0; i < types.length; i++) {
        onWindow.push([types[i], (function (type) {
            return function (e) { if (user(e)) send(type, e); };
        })(types[i])]);
    }
    var onDocument = [['DOMContentLoaded', function () { link.arrived(windowNumber); }]];
    function listen() {
        for (var i = 0; i < onWindow.length; i++) addToWindow(window, onWindow[i][0], onWindow[i][1], true);
        for (var j = 0; j < onDocument.length; j++) addToDocument(doc, onDocument[j][0], onDocument[j][1], true);
    }
    listen();

    // A rewrite in place (document.open) removes every listener of the window and the document and
    // gives the document a new root; the document's own children are watched, which that rewrite does
    // not stop. The root's children (a body replaced) and the body's children (a body emptied or
    // filled anew) are watched too, and watched again when they are new; only the removal of the body
    // or of an element the program marked is reported, so a page that changes its body all the time costs a
    // look at the nodes it removed.
    var lastRoot = first(root, doc), watchedRoot = null, watchedBody = null;
    var watcher;
    function watch() {
        var r = first(root, doc), b = first(body, doc);
        if (r && r !== watchedRoot) { observe(watcher, r, {childList: true}); watchedRoot = r; }
        if (b && b !== watchedBody) { observe(watcher, b, {childList: true}); watchedBody = b; }
    }
    try {
        watcher = new Observer(function (records) {
            var ownChildren = false, watchedGone = false;
            for (var i = 0; i < records.length; i++) {
                if (first(recordTarget, records[i]) === doc) ownChildren = true;
                var gone = first(removedNodes, records[i]), n = first(count, gone) | 0;
                for (var j = 0; j < n && !watchedGone; j++) {
                    try { if (gone[j] === watchedBody || gone[j][removalMark] === true) watchedGone = true; } catch (err) {}
                }
            }
            // Adding a listener again that is still there adds nothing.
            if (ownChildren) listen();
            watch();
            var r = first(root, doc);
            if (r && lastRoot && r !== lastRoot) {
                lastRoot = r;
                link.rewritten(windowNumber);
            } else {
                if (r) lastRoot = r;
                if (watchedGone) link.replaced(windowNumber);
            }
        });
        observe(watcher, doc, {childList: true});
        watch();
    } catch (err) {}

    if (first(ready, doc) !== 'loading') link.arrived(windowNumber);
})
