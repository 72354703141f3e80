#include "engine/drivers/openal/OpenALAudioDevice.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace {
// More than this much sound waiting means the game ran ahead of the card (a stall, a debugger);
// dropping frames then keeps the sound from lagging behind the picture for the rest of the run.
constexpr int kMaxQueued = 12;
bool g_libraryLogging = false;

// OpenAL Soft reads its log level once, when it starts on the first call into it.
void SetLibraryLogLevel() {
  // 0 is silent; 3 traces every step, which --verbose asks for.
  setenv("ALSOFT_LOGLEVEL", g_libraryLogging ? "3" : "0", 0);
}

// ALSA, which OpenAL Soft loads for its ALSA back end, prints its own failures (a dozen lines when
// there is no card) straight to standard error. Its messages become information lines of our log
// instead: in the log file for a bug report, on the console only with --verbose.
extern "C" void LogFromAlsa(const char* file, int line, const char* function, int /*err*/, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Debug::Log(fmt::format("ALSA: {}:{} ({}) {}", file ? file : "?", line, function ? function : "?", text));
}

void RouteAlsaMessages() {
  static bool routed = false;
  if (routed) return;
  routed = true;
  // The same library OpenAL Soft opens by the same name, so the handler set here is the one it uses.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(LogFromAlsa);
}
}  // namespace

void OpenALAudioDevice::SetLibraryLogging(bool on) { g_libraryLogging = on; }

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::Open(Mode mode, int sampleRate) {
  SetLibraryLogLevel();
  std::unique_ptr<OpenALAudioDevice> d(new OpenALAudioDevice());
  d->mode_ = mode;
  d->rate_ = sampleRate;
  ALCdevice* device = nullptr;
  std::vector<ALCint> attrs;
  if (mode == Mode::Loopback) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
      Debug::LogError("OpenAL: the loopback extension ALC_SOFT_loopback is not available");
      return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    d->renderSamples_ = reinterpret_cast<void*>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !d->renderSamples_) {
      Debug::LogError("OpenAL: the loopback functions are missing");
      return nullptr;
    }
    device = open(nullptr);
    if (!device || !supported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
      if (device) alcCloseDevice(device);
      Debug::LogError(fmt::format("OpenAL: cannot render {} Hz stereo float in loopback", sampleRate));
      return nullptr;
    }
    attrs = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
             ALC_FREQUENCY, sampleRate, 0};
  } else {
    RouteAlsaMessages();
    device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    attrs = {ALC_FREQUENCY, sampleRate, 0};
  }
  d->device_ = device;
  ALCcontext* context = alcCreateContext(device, attrs.data());
  if (!context || !alcMakeContextCurrent(context)) {
    Debug::LogError("OpenAL: cannot create a context");
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    d->device_ = nullptr;
    return nullptr;
  }
  d->context_ = context;
  alGenSources(1, &d->source_);
  // The mix is already two-dimensional and panned; OpenAL must pass it through untouched.
  alSourcei(d->source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(d->source_, AL_POSITION, 0, 0, 0);
  alSourcef(d->source_, AL_ROLLOFF_FACTOR, 0);
  if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(d->source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  return d;
}

OpenALAudioDevice::~OpenALAudioDevice() {
  if (context_) {
    alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    Recycle();
    if (!free_.empty()) alDeleteBuffers(static_cast<ALsizei>(free_.size()), free_.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
  }
  if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void OpenALAudioDevice::Recycle() {
  ALint processed = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  while (processed-- > 0) {
    ALuint b = 0;
    alSourceUnqueueBuffers(source_, 1, &b);
    free_.push_back(b);
  }
}

int OpenALAudioDevice::queuedBuffers() const {
  ALint queued = 0, processed = 0;
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
  return queued - processed;
}

void OpenALAudioDevice::Submit(const float* interleaved, int frames) {
  if (!context_ || !interleaved || frames <= 0) return;
  alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
  Recycle();
  if (queuedBuffers() >= kMaxQueued) return;
  pcm_.resize(2 * static_cast<size_t>(frames));
  for (size_t i = 0; i < pcm_.size(); ++i)
    pcm_[i] = static_cast<short>(std::lround(std::clamp(interleaved[i], -1.f, 1.f) * 32767));
  ALuint buffer = 0;
  if (!free_.empty()) {
    buffer = free_.back();
    free_.pop_back();
  } else {
    alGenBuffers(1, &buffer);
  }
  alBufferData(buffer, AL_FORMAT_STEREO16, pcm_.data(), static_cast<ALsizei>(pcm_.size() * sizeof(short)), rate_);
  alSourceQueueBuffers(source_, 1, &buffer);
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  // A source that ran dry stops by itself; it starts again with the next buffer.
  if (state != AL_PLAYING) alSourcePlay(source_);
}

bool OpenALAudioDevice::RenderLoopback(float* out, int frames) {
  if (mode_ != Mode::Loopback || !renderSamples_ || !device_) return false;
  alcMakeContextCurrent(static_cast<ALCcontext*>(context_));
  reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderSamples_)(static_cast<ALCdevice*>(device_), out, frames);
  return true;
}
