// SDL's Web Audio code calls these helpers from its inline script, where the linker does not
// see them; naming them as this entry's dependencies links them in.
mergeInto(LibraryManager.library, {
  tolvenar_web_audio__deps: ['$autoResumeAudioContext', '$dynCall'],
  tolvenar_web_audio: function () {},
});
