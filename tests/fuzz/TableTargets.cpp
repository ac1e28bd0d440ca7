// The table files and their compressed copies, which a terminal takes from the server and anyone may have damaged.

#define ZLIB_CONST
#include <algorithm>
#include <optional>

#include <zlib.h>

#include "base/settings/Paths.h"
#include "check/CFCheckFacade.h"
#include "data/files/CFArqDyn.h"
#include "data/files/CFControleArqReplicacao.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "platform/FileSystem.h"
#include "tests/fuzz/Target.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/TestCompany.h"

namespace {

using Record = REG_CF_CLIENTE;

// A few customers, sealed as the system seals them, no two alike.
std::string CustomersFile(TestCompany& company, int count) {
    // Customer i gets number i * 10, so 3 customers have the numbers 10, 20 and 30. The result is
    // the whole file as it lies on disk, not just the records.
    StoredTables tables = company.Tables();
    for (int i = 1; i <= count; ++i) {
        Record customer{.ulNumero = static_cast<uint32_t>(i * 10), .szSiglaEstado = "SC"};
        GravaCampo(customer.szCodigo, "C" + std::to_string(i));
        GravaCampo(customer.szNome, "Cliente Número " + std::to_string(i));
        GravaCampo(customer.szCnpjCpf, "0000000000" + std::to_string(i));
        tables.Add(Catalogo::Cliente, customer);
    }
    return platform::ReadFile(company.Folder() + std::string(Catalogo::Cliente.nome));
}

// Copies the texts out of a counted array; with ulQuantidade 0, pLista is never touched.
std::vector<std::string> Texts(const _REG_CF_LISTA_TIPO_MENSAGEMPS& list) {
    std::vector<std::string> texts;
    for (uint32_t i = 0; i < list.ulQuantidade; ++i)
        texts.emplace_back(LeTexto(list.pLista[i], &_REG_CF_TIPO_MENSAGEMPS::regTexto));
    return texts;
}

// A table file: the engine reads it, the records whose seal holds are the ones that were written, and the check finds
// every record whose seal does not.
class Table : public Target {
public:
    std::vector<std::string> Prepare() override {
        m_company.emplace();
        m_path = m_company->Folder() + std::string(Catalogo::Cliente.nome);
        const std::string file = CustomersFile(*m_company, 5);
        // Skips the first block of a record's size and cuts the rest into records, which
        // BrokenSeals later looks up byte for byte. A tail shorter than a record is left out.
        for (size_t at = sizeof(Record); at + sizeof(Record) <= file.size(); at += sizeof(Record))
            m_written.push_back(file.substr(at, sizeof(Record)));
        return {file};
    }

    // Counts the broken seals directly first, then has the check go over the same file and
    // compares the two counts. With two records damaged in one byte each, both must say 2.
    bool Feed(const std::string& bytes, size_t) override {
        platform::ReplaceFile(m_path, bytes);
        // The file was replaced behind the engine's back; pages still buffered from the input
        // before would hide the new bytes.
        CCFArqEx::DescartaBuffers();
        const std::optional<size_t> broken = BrokenSeals();

        CCFCheckFacade check;
        check.SetConexoes(&m_company->Server());
        Require(check.Inicializa(TestCompany::Identity()) == S_OK, "the check did not start");
        CCFDono<_REG_CF_LISTA_TIPO_MENSAGEMPS> list;
        // Damage is something for the check to report in its list, not a reason for it to fail.
        Require(check.Executa({.ucConexaoTalvo = 1}, &list) == S_OK, "the check failed on a damaged table");
        const std::vector<std::string> texts = Texts(list);
        const size_t reported = std::ranges::count_if(
            texts, [](const std::string& text) { return text.find("MD5 inválido") != std::string::npos; });
        // A file that could not be read through has no count to compare; then it is enough that
        // the check ended well.
        if (broken)
            Require(reported == *broken,
                    "the check reported " + std::to_string(reported) + " broken seals of " + std::to_string(*broken));
        // An empty optional is not equal to 0, so an unreadable file counts as refused, just like
        // one with broken seals.
        return broken == 0u;
    }

private:
    // Empty when the file cannot be read at all.
    std::optional<size_t> BrokenSeals() {
        // Never creates the file, since a new empty one would pass for a table without broken
        // seals.
        CCFArqRegistros<Record> file;
        if (Failed(file.Abrir(m_path, ModoArquivo::Leitura, Criacao::Nunca)))
            return std::nullopt;
        size_t broken = 0;
        const HRESULT hr = file.Percorre([&](uint32_t position, const Record& record) {
            // The whole record is compared, and with every written one rather than the one at its
            // position: damage may repeat or move a record, and its seal then rightly holds.
            const std::string bytes(reinterpret_cast<const char*>(&record), sizeof record);
            if (!TemSeloValido(record))
                ++broken;
            else
                Require(std::ranges::find(m_written, bytes) != m_written.end(),
                        "record " + std::to_string(position) + " was changed and its seal still holds");
        });
        // A count cut short by an error would not match that of the check, so it is dropped.
        if (Failed(hr))
            return std::nullopt;
        return broken;
    }

    std::optional<TestCompany> m_company;
    std::string m_path;
    std::vector<std::string> m_written;
};

// A file of texts, which records point into by offset: a damaged one gives texts that fit their file, or errors, and
// the check of the records that point into it ends.
class TextFile : public Target {
public:
    std::vector<std::string> Prepare() override {
        m_company.emplace();
        StoredTables tables = m_company->Tables();
        // Five texts, each with its description, give ten pointers to read back. Among them are an
        // empty text and one outside ASCII.
        for (const std::string_view text : {"BEMATECH", "Impressora fiscal MP-4200 TH FI", "", "Ç", "EPSON"}) {
            const int64_t code = tables.AddText(Catalogo::MarcaModeloTextos, text);
            const int64_t description = tables.AddText(Catalogo::MarcaModeloTextos, std::string(text) + " (descrição)");
            tables.Add(Catalogo::MarcaModelo,
                       {.llPonteiroCodigo = code, .llPonteiroDescricao = description, .ucTipo = 1});
            m_texts.push_back({code, std::string(text)});
            m_texts.push_back({description, std::string(text) + " (descrição)"});
        }
        m_path = m_company->Folder() + std::string(Catalogo::MarcaModeloTextos.nome);
        return {platform::ReadFile(m_path)};
    }

    // Reads each text through the pointer kept from Prepare, whatever the damage did to the file,
    // and then lets the check follow the same pointers from the records. Only a text past the end
    // of the file or a failing check is a Fault.
    bool Feed(const std::string& bytes, size_t) override {
        platform::ReplaceFile(m_path, bytes);
        bool intact = true;
        CCFArqDyn file;
        // Not a reason to stop: the reads below are still tried, and the check must still end
        // well.
        if (Failed(file.Abrir(m_path, ModoArquivo::Leitura)))
            intact = false;
        for (const auto& [pointer, written] : m_texts) {
            std::string text;
            // Shorter than some of the texts on purpose: "EPSON" fits into 12 bytes, while the 31
            // of "Impressora fiscal MP-4200 TH FI" do not, so the read into a fixed area meets
            // both cases.
            char area[12];
            const bool read = Succeeded(file.Le(pointer, text));
            // The text and two bytes more, counted from the pointer, must lie within the file: a
            // text of 5 bytes at pointer 100 needs a file of at least 107.
            Require(!read || pointer + 2 + std::ssize(text) <= std::ssize(bytes), "a text runs past its file");
            // A text that reads well but differs is no Fault here; it only makes the input count
            // as refused.
            intact = intact && read && text == written;
            (void)file.Le(pointer, area, sizeof area);
        }
        CCFCheckFacade check;
        check.SetConexoes(&m_company->Server());
        Require(check.Inicializa(TestCompany::Identity()) == S_OK, "the check did not start");
        CCFDono<_REG_CF_LISTA_TIPO_MENSAGEMPS> list;
        Require(check.Executa({.ucConexaoTalvo = 1}, &list) == S_OK, "the check failed on a damaged file of texts");
        return intact;
    }

private:
    std::optional<TestCompany> m_company;
    std::string m_path;
    std::vector<std::pair<int64_t, std::string>> m_texts;
};

// A compressed copy: it gives back exactly what was compressed, or is refused and leaves the table as it was.
class Copy : public Target {
public:
    std::vector<std::string> Prepare() override {
        m_company.emplace();
        const std::string table = m_company->Folder() + std::string(Catalogo::Cliente.nome);
        std::vector<std::string> samples;
        for (const int count : {3, 60}) {
            // Each sample starts from no table; otherwise the 60 customers would join the 3 before
            // them, under the same numbers 10, 20 and 30.
            platform::RemoveFile(table);
            m_originals.push_back(CustomersFile(*m_company, count));
            Require(CCFControleArqReplicacao::CompactarArquivo(table), "the copy could not be made");
            samples.push_back(platform::ReadFile(AlteraExtensao(table, "ZQZ")));
        }
        // Away from the company's own tables. Both paths differ only in the extension, because
        // unpacking is given the copy's path alone and the table is then looked for beside it.
        m_copy = TestPath("copia/CFCLIENT.ZQZ");
        m_table = TestPath("copia/CFCLIENT.DAT");
        platform::CreateFolders(platform::ParentFolder(m_copy));
        return samples;
    }

    // Both files are written anew for each input, so a table unpacked from the input before cannot
    // pass for this one's result.
    bool Feed(const std::string& bytes, size_t sample) override {
        const std::string before = "the table as it was";
        platform::ReplaceFile(m_copy, bytes);
        platform::ReplaceFile(m_table, before);
        if (!CCFControleArqReplicacao::DescompactarArquivo(m_copy)) {
            Require(platform::ReadFile(m_table) == before, "a refused copy changed the table");
            return false;
        }
        // Originals and samples were added in the same turns of the loop, so one index serves
        // both.
        Require(platform::ReadFile(m_table) == m_originals[sample], "a damaged copy gave another table");
        Require(IsOneWholeStream(bytes), "a copy with bytes past its stream was taken");
        return true;
    }

private:
    static bool IsOneWholeStream(const std::string& bytes) {
        // Room for 1 MiB, which the larger original must fit into: a stream that unpacks to more
        // gives an error, and would be reported as not whole.
        std::vector<uint8_t> out(1 << 20);
        uLongf outLength = out.size();
        uLong inLength = bytes.size();
        // On return inLength holds the bytes consumed, and Z_OK means that the stream came to its
        // end. A stream of 500 bytes with 3 more behind it gives 500 against a size of 503, and so
        // fails.
        const int code = uncompress2(out.data(), &outLength, reinterpret_cast<const Bytef*>(bytes.data()), &inLength);
        return code == Z_OK && inLength == bytes.size();
    }

    std::optional<TestCompany> m_company;
    std::vector<std::string> m_originals;
    std::string m_copy;
    std::string m_table;
};

// The printer's COO log of a day, whose seals the master service tests as it reads: it answers only entries that were
// written, and the printer's last one, which the printer's control points to, only when the seal there holds.
class CooLog : public Target {
public:
    std::vector<std::string> Prepare() override {
        m_company.emplace();
        m_company->AddBranchAndUser();
        // The entries differ in their numbers, and their type takes the values 2, 3, 1, 2, 3, so
        // that one taken for another does not compare equal.
        for (uint32_t coo = 1; coo <= 5; ++coo) {
            CCFDadosControleEmissorECF entry;
            entry.SetDataMovimentacao(kDay);
            entry.SetNumeroCOO(coo);
            entry.SetNumeroCCF(coo * 3);
            entry.SetTipoOperacao(static_cast<uint16_t>(1 + coo % 3));
            entry.SetNumeroSerial(kSerial);
            Require(m_company->Server().GravaControleECF(kSerial, &entry) == S_OK, "the log could not be written");
        }
        // Keeps the entries as the service reads them back, with their positions, since Feed
        // compares them with later reads of the same kind.
        Require(m_company->Server().BuscaLogCOO({}, &m_written) == S_OK && m_written.size() == 5,
                "the log could not be read");
        CCFDadosControleEmissorECF last;
        Require(m_company->Server().LeControleECF(kSerial, &last) == S_OK && last.GetNumeroCOO() == 5,
                "the printer's last entry could not be read");
        // Must name the log of kDay, the day set in the entries; the damage has to land in the
        // file that the service reads.
        m_path = m_company->Folder() + "CFCOO" + std::to_string(kDay) + ".DAT";
        return {platform::ReadFile(m_path)};
    }

    bool Feed(const std::string& bytes, size_t) override {
        platform::ReplaceFile(m_path, bytes);
        CCFArqEx::DescartaBuffers();
        CCFDadosControleEmissorECF last;
        // A failure is a proper answer to damage, and so is a blank entry. Any other must equal a
        // written one, leaving its position aside.
        if (m_company->Server().LeControleECF(kSerial, &last) == S_OK)
            Require(last == CCFDadosControleEmissorECF() ||
                        std::ranges::find(m_written, Moved(last), Moved) != m_written.end(),
                    "a damaged last entry was taken");
        CCFArray<CCFDadosControleEmissorECF> read;
        if (m_company->Server().BuscaLogCOO({}, &read) != S_OK)
            return false;
        // Entries may be missing from the answer, but none may be in it that was not written.
        for (const CCFDadosControleEmissorECF& entry : read)
            Require(std::ranges::find(m_written, Moved(entry), Moved) != m_written.end(),
                    "an entry whose seal is broken was taken");
        // Here positions count: a log whose whole records changed places breaks no rule above, yet
        // is not taken as intact.
        return read == m_written;
    }

private:
    // The seal holds an entry's bytes, not its place in the file, and a damage may move whole records.
    static CCFDadosControleEmissorECF Moved(CCFDadosControleEmissorECF entry) {
        // Works on its own copy. As the projection of the searches above, it clears the position
        // on both sides of each comparison.
        entry.SetPosicao(0);
        return entry;
    }

    static constexpr uint32_t kDay = 20260105;
    static constexpr std::string_view kSerial = "BE0001";

    std::optional<TestCompany> m_company;
    std::string m_path;
    CCFArray<CCFDadosControleEmissorECF> m_written;
};

}  // namespace

std::unique_ptr<Target> TableTarget() {
    return std::make_unique<Table>();
}

std::unique_ptr<Target> TextsTarget() {
    return std::make_unique<TextFile>();
}

std::unique_ptr<Target> CooLogTarget() {
    return std::make_unique<CooLog>();
}

std::unique_ptr<Target> CopyTarget() {
    return std::make_unique<Copy>();
}
