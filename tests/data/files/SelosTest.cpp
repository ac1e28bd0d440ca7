// A record changed outside the system stays reported, whatever writes over it, unless its writer takes it whole from
// outside: for every sealed table of the catalogue and every road by which the engine writes over a stored record.

#include <functional>
#include <new>

#include "tests/data/files/FilesFixture.h"

namespace {

using enum ModoArquivo;

// A record whose every byte before the seal is set, sealed as the system seals it.
template <class Reg>
Reg Filled(uint8_t seed) {
    Reg reg;
    auto* bytes = reinterpret_cast<uint8_t*>(&reg);
    for (size_t i = 0; i < sizeof reg; ++i)
        bytes[i] = static_cast<uint8_t>(seed + i * 7 + 1);
    EXPECT_TRUE(CCFGeradorMD5::GravaMD5Registro(&reg, sizeof reg));
    return reg;
}

// What a writer changes of the stored record: the first byte, whatever field that is.
template <class Reg>
void Change(Reg& reg) {
    reinterpret_cast<uint8_t*>(&reg)[0] ^= 0x40;
}

template <class Reg>
using Road = std::function<HRESULT(CCFArqRegistros<Reg>& file, uint32_t position, const Reg& read)>;

// Each way in which a writer puts over a stored record what it made of it.
template <class Reg>
std::vector<std::pair<std::string, Road<Reg>>> Roads() {
    return {
        {"Grava",
         [](CCFArqRegistros<Reg>& file, uint32_t position, const Reg& read) {
             Reg reg = read;
             Change(reg);
             return file.Grava(position, reg);
         }},
        {"Regrava",
         [](CCFArqRegistros<Reg>& file, uint32_t position, const Reg& read) {
             Reg reg = read;
             Change(reg);
             return file.Regrava(position, reg);
         }},
        {"RegravaAlterado",
         [](CCFArqRegistros<Reg>& file, uint32_t position, const Reg& read) {
             Reg reg = read;
             Change(reg);
             return file.RegravaAlterado(position, read, reg);
         }},
        {"Altera", [](CCFArqRegistros<Reg>& file, uint32_t position,
                      const Reg&) { return file.Altera(position, [](Reg& reg) { Change(reg); }); }},
        // A writer that sealed the record itself and wrote its bytes.
        {"GravaRegistro",
         [](CCFArqRegistros<Reg>& file, uint32_t position, const Reg& read) {
             Reg reg = read;
             Change(reg);
             EXPECT_TRUE(CCFGeradorMD5::GravaMD5Registro(&reg, sizeof reg));
             return file.GravaRegistro(position, &reg);
         }},
        // The single-record files, whose record is record 0.
        {"GravaRegistroZero",
         [](CCFArqRegistros<Reg>& file, uint32_t, const Reg& read) {
             Reg reg = read;
             Change(reg);
             return file.GravaRegistroZero(reg);
         }},
    };
}

class Selos : public FilesFixture {
protected:
    static uint8_t Seed(const DescricaoArquivo& descricao) { return static_cast<uint8_t>(descricao.nome.size()); }

    // A file holding the zero header and the record at `position` (0 or 1), whose seal is broken when `tampered`.
    template <class Reg>
    std::string Stored(const DescricaoArquivo& descricao, uint32_t position, bool tampered) {
        const std::string path = folder + std::string(descricao.nome) + ".TST";
        Reg reg = Filled<Reg>(Seed(descricao));
        if (tampered)
            reinterpret_cast<uint8_t*>(&reg)[sizeof reg / 2] ^= 1;
        std::string bytes(2 * sizeof reg, '\0');
        std::memcpy(bytes.data() + position * sizeof reg, &reg, sizeof reg);
        if (position == 0)
            bytes.resize(sizeof reg);
        WriteTestFile(path, bytes);
        CCFArqEx::DescartaBuffers();
        return path;
    }

    template <class Reg>
    Reg After(const std::string& path, uint32_t position, const Road<Reg>& road) {
        CCFArqRegistros<Reg> file;
        EXPECT_EQ(file.Abrir(path, Gravacao, Criacao::Nunca), S_OK);
        Reg read{};
        EXPECT_EQ(file.Le(position, read), S_OK);
        EXPECT_EQ(road(file, position, read), S_OK);
        EXPECT_EQ(file.Fechar(), S_OK);
        CCFArqEx::DescartaBuffers();
        Reg stored{};
        std::memcpy(&stored, platform::ReadFile(path).data() + position * sizeof stored, sizeof stored);
        return stored;
    }

    template <class Reg>
    void Sweep(const ArquivoDe<Reg>& descricao) {
        if constexpr (RegistroSelado<Reg>) {
            ++sealed;
            for (const auto& [name, road] : Roads<Reg>()) {
                const uint32_t position = name == "GravaRegistroZero" ? 0 : 1;
                const std::string where = std::string(descricao.nome) + " by " + name;
                const Reg tampered = After<Reg>(Stored<Reg>(descricao, position, true), position, road);
                EXPECT_FALSE(TemSeloValido(tampered)) << where << ": a broken seal was made whole";
                const Reg original = Filled<Reg>(Seed(descricao));
                EXPECT_EQ(reinterpret_cast<const uint8_t*>(&tampered)[0],
                          reinterpret_cast<const uint8_t*>(&original)[0] ^ 0x40)
                    << where << ": the change was not written";
                EXPECT_TRUE(TemSeloValido(After<Reg>(Stored<Reg>(descricao, position, false), position, road)))
                    << where << ": a sound record lost its seal";
            }
        }
    }

    // Of a record that the writer took whole from outside, nothing of the stored one is left to report.
    template <class Reg>
    void SweepFromOutside(const ArquivoDe<Reg>& descricao) {
        if constexpr (RegistroSelado<Reg>) {
            const Road<Reg> whole = [](CCFArqRegistros<Reg>& file, uint32_t position, const Reg&) {
                return file.GravaDeFora(position, Filled<Reg>(99));
            };
            EXPECT_TRUE(TemSeloValido(After<Reg>(Stored<Reg>(descricao, 1, true), 1, whole))) << descricao.nome;
            const Road<Reg> zero = [](CCFArqRegistros<Reg>& file, uint32_t, const Reg&) {
                return file.GravaRegistroZeroDeFora(Filled<Reg>(99));
            };
            EXPECT_TRUE(TemSeloValido(After<Reg>(Stored<Reg>(descricao, 0, true), 0, zero))) << descricao.nome;
        }
    }

    int sealed = 0;
};

TEST_F(Selos, EveryWriteOverATamperedRecordOfEverySealedTableKeepsItReported) {
    std::apply([&](const auto*... descricoes) { (Sweep(*descricoes), ...); }, Catalogo::kArquivosDeRegistros);
    // The catalogue's sealed tables, so that the sweep cannot pass by finding none.
    EXPECT_GE(sealed, 20);
}

TEST_F(Selos, ARecordTakenWholeFromOutsideIsSealedAnew) {
    std::apply([&](const auto*... descricoes) { (SweepFromOutside(*descricoes), ...); },
               Catalogo::kArquivosDeRegistros);
}

// A write from outside that ends in an exception leaves the file's next writer under the rule, not sealing anew.
TEST_F(Selos, AWriteFromOutsideThatThrowsLeavesTheNextWriteUnderTheRule) {
    using Reg = REG_CF_VENDEDOR;
    const Road<Reg> throwsThenWrites = [](CCFArqRegistros<Reg>& file, uint32_t position, const Reg& read) {
        EXPECT_THROW((void)file.DeFora([]() -> HRESULT { throw std::bad_alloc(); }), std::bad_alloc);
        Reg reg = read;
        Change(reg);
        return file.Grava(position, reg);
    };
    EXPECT_FALSE(TemSeloValido(After<Reg>(Stored<Reg>(Catalogo::Vendedor, 1, true), 1, throwsThenWrites)));
}

// A gap that nobody wrote holds no seal to keep, and so does a record that ends the file cut short.
TEST_F(Selos, AGapOfZerosTakesTheNewSeal) {
    using Reg = REG_CF_VENDEDOR;
    const std::string path = folder + "GAP.DAT";
    WriteTestFile(path, std::string(3 * sizeof(Reg), '\0'));
    CCFArqRegistros<Reg> file;
    ASSERT_EQ(file.Abrir(path, Gravacao, Criacao::Nunca), S_OK);
    uint32_t position = 1;
    ASSERT_EQ(file.Grava(position, Filled<Reg>(3)), S_OK);
    ASSERT_EQ(file.Fechar(), S_OK);
    Reg stored{};
    std::memcpy(&stored, platform::ReadFile(path).data() + sizeof stored, sizeof stored);
    EXPECT_TRUE(TemSeloValido(stored));
}

}  // namespace
