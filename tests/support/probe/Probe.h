#pragma once

#include <atomic>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/Contencao.h"
#include "base/ErroResultado.h"
#include "base/MemoriaRespostas.h"
#include "base/Progresso.h"
#include "base/ResultadosConexao.h"
#include "data/access/Interface.h"
#include "data/records/CFDadosTipoMensagem.h"
#include "data/records/cupom/CFDadosCupom.h"
#include "data/services/Servidor.h"
#include "platform/Clock.h"
#include "platform/File.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

// A service that takes the master service's place in probe_host.
class Probe : public CServidor {
public:
    enum class Trouble : int32_t { Null, Divide, Recurse, BadAlloc, Standard, File, FileWithoutCode, Result, Other };

    Probe() { ++s_alive; }
    ~Probe() override { --s_alive; }

    HRESULT Census(int32_t* objects, int32_t* process) {
        *objects = s_alive;
        *process = platform::CurrentProcessId();
        return S_OK;
    }

    HRESULT Who(_REG_CF_INICIALIZAPS* who) {
        GetDadosInicializa().CopiarPara(who);
        return S_OK;
    }

    HRESULT Echo(std::span<const _REG_CF_CUPOMPS> in, std::span<_REG_CF_CUPOMPS> out, HRESULT result) {
        for (size_t i = 0; i < in.size(); ++i)
            CCFDono<_REG_CF_CUPOMPS>(in[i]).Entrega(&out[i]);
        return result;
    }

    HRESULT Repeat(std::string_view text, uint32_t times, _REG_CF_LISTA_TIPO_MENSAGEMPS* list, HRESULT result) {
        for (auto& message : AlocaLista(*list, &_REG_CF_LISTA_TIPO_MENSAGEMPS::pLista, times))
            DefineTexto(message, &_REG_CF_TIPO_MENSAGEMPS::regTexto, text);
        return result;
    }

    HRESULT Reverse(std::span<const uint8_t> in, std::vector<uint8_t>* out, _REG_CF_INICIALIZAPS& counter) {
        out->assign(in.rbegin(), in.rend());
        ++counter.lUsuario;
        return S_OK;
    }

    HRESULT Fill(uint32_t bytes, std::vector<uint8_t>* out) {
        out->assign(bytes, 'f');
        ++s_fills;
        return S_OK;
    }

    // How many replies Fill has built in this process.
    HRESULT Fills(int32_t* count) {
        *count = s_fills;
        return S_OK;
    }

    // As a file is read: its share of the memory for replies is taken before it is built.
    HRESULT Read(uint32_t bytes, std::vector<uint8_t>* out) {
        if (!CCFMemoriaRespostas::ReservaParaResposta(bytes))
            return RPC_S_SERVER_TOO_BUSY;
        ++s_reads;
        out->assign(bytes, 'r');
        return S_OK;
    }

    // As a file is sent to the host: written beside itself, synced and put in its place.
    HRESULT Store(std::string_view path, std::span<const uint8_t> bytes) {
        platform::ReplaceFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        return S_OK;
    }

    // Leaves what the C library keeps of a call that has freed much: that many blocks of 64 KB, used and freed, each
    // fenced from the next by a small block that this process keeps, so that none can be given back by merely
    // shrinking the heap.
    HRESULT Litter(uint32_t blocks) {
        constexpr size_t kBlock = size_t{64} << 10;
        std::vector<std::unique_ptr<char[]>> freed(blocks);
        for (std::unique_ptr<char[]>& block : freed) {
            block = std::make_unique_for_overwrite<char[]>(kBlock);
            std::memset(block.get(), 'l', kBlock);
            s_fences.push_back(std::make_unique<char[]>(64));
        }
        return S_OK;
    }

    // Takes that share and builds nothing, so that its reply gives it back at once.
    HRESULT Room(uint32_t bytes) {
        return CCFMemoriaRespostas::ReservaParaResposta(bytes) ? S_OK : RPC_S_SERVER_TOO_BUSY;
    }

    // Takes that share, then gets into trouble before it has built its reply.
    HRESULT ReadInTrouble(uint32_t bytes, Trouble trouble, std::string_view lockFile) {
        if (!CCFMemoriaRespostas::ReservaParaResposta(bytes))
            return RPC_S_SERVER_TOO_BUSY;
        return Cause(trouble, lockFile);
    }

    // How many calls this object has answered, this one included.
    HRESULT Calls(int32_t* count) {
        *count = ++m_calls;
        return S_OK;
    }

    // How many replies Read has built in this process.
    HRESULT Reads(int32_t* count) {
        *count = s_reads;
        return S_OK;
    }

    // Gets into trouble while it holds a lock file.
    HRESULT Cause(Trouble trouble, std::string_view lockFile) {
        const auto lock = platform::FileLock::TryAcquire(lockFile);
        switch (trouble) {
            case Trouble::BadAlloc: throw std::bad_alloc();
            case Trouble::Standard: throw std::out_of_range("probe");
            case Trouble::File: throw platform::FileError(platform::SystemError::DiskFull, "probe", "full");
            case Trouble::FileWithoutCode: throw platform::FileError(platform::SystemError::None, "probe", "");
            case Trouble::Result: throw ErroResultado(E_INVALIDARG, "probe");
            case Trouble::Other: throw "probe";
            default: return Fault(trouble);
        }
    }

    // The same on a thread that the call starts.
    HRESULT CauseOnThread(Trouble trouble, std::string_view lockFile) {
        HRESULT result = S_OK;
        IniciaThreadProtegida([&] { return Cause(trouble, lockFile); }, result).join();
        return result;
    }

    // Long work of `steps` steps, each with a name of its own, that asks whoever waits before each: `done` is how many
    // it took before it was stopped.
    HRESULT Work(uint32_t steps, uint32_t* done) {
        for (*done = 0; *done < steps; ++*done) {
            if (!ProgressoDaThread().Avanca("Passo " + std::to_string(*done), *done, steps))
                return Falha(Msg::TrabalhoCancelado);
        }
        return S_OK;
    }

private:
    [[gnu::noipa, gnu::no_sanitize("address", "undefined", "thread")]] static HRESULT Fault(Trouble trouble) {
        static HRESULT* volatile nowhere = nullptr;
        static volatile HRESULT zero = 0;
        if (trouble == Trouble::Null)
            return *nowhere;
        if (trouble == Trouble::Divide)
            return 7 / zero;
        const HRESULT deeper = zero == 0 ? Fault(trouble) : 0;
        return deeper + zero;
    }

    HRESULT OnInicializa() override { return GetEmpresa() == "REFUSED" ? E_ACCESSDENIED : S_OK; }

    int32_t m_calls = 0;
    static inline std::atomic<int32_t> s_alive = 0;
    static inline std::atomic<int32_t> s_reads = 0;
    static inline std::atomic<int32_t> s_fills = 0;
    static inline std::vector<std::unique_ptr<char[]>> s_fences;
};

template <>
struct InterfaceDe<Probe> {
    static constexpr const ClasseHost& classe = kZQCF_Mestre;
    using Metodos =
        ListaMetodos<Metodo<3, &Probe::Census, Natureza::Leitura, kComVersao>,
                     Metodo<4, &Probe::Who, Natureza::Leitura>, Metodo<5, &Probe::Echo, Natureza::Leitura>,
                     Metodo<6, &Probe::Repeat, Natureza::Leitura>, Metodo<7, &Probe::Reverse, Natureza::Leitura>,
                     Metodo<8, &Probe::Cause, Natureza::Propria>, Metodo<9, &Probe::Fill, Natureza::Leitura>,
                     Metodo<10, &Probe::CauseOnThread, Natureza::Propria>, Metodo<11, &Probe::Read, Natureza::Leitura>,
                     Metodo<12, &Probe::Reads, Natureza::Leitura>, Metodo<13, &Probe::Room, Natureza::Leitura>,
                     Metodo<14, &Probe::ReadInTrouble, Natureza::Propria>, Metodo<15, &Probe::Calls, Natureza::Leitura>,
                     Metodo<16, &Probe::Fills, Natureza::Leitura>, Metodo<17, &Probe::Work, Natureza::Propria>,
                     Metodo<18, &Probe::Store, Natureza::Propria>, Metodo<19, &Probe::Litter, Natureza::Leitura>>;
};
