#include "tests/data/records/RecordSuites.h"

#include <random>

#include "data/records/Transmissao.h"

namespace {

// An owned flat record of any type.
class AnyRecord {
public:
    explicit AnyRecord(const DescricaoRegistro& description)
        : m_description(description), m_bytes(description.tamanho) {}
    AnyRecord(const DescricaoRegistro& description, unsigned seed) : AnyRecord(description) {
        FillRecord(description, Get(), seed);
    }
    AnyRecord(const AnyRecord&) = delete;
    ~AnyRecord() { m_description.Libera(Get()); }

    std::byte* Get() { return m_bytes.data(); }
    bool Equals(AnyRecord& other) { return m_description.Iguais(Get(), other.Get()); }

private:
    const DescricaoRegistro& m_description;
    std::vector<std::byte> m_bytes;
};

void Fill(const DescricaoRegistro& description, std::byte* record, std::minstd_rand& random) {
    for (size_t i = 0; i < description.tamanho; ++i)
        record[i] = std::byte(1 + random() % 255);
    description.Esquece(record);
    for (const size_t offset : description.posicoesReservadas)
        std::memset(record + offset, 0, sizeof(void*));

    for (const DescricaoBloco& block : description.blocos) {
        if (block.ehTexto) {
            block.DefineTexto(record, "ação " + std::to_string(random()));
            continue;
        }
        const size_t count = 1 + random() % 2;
        std::byte* elements = block.Aloca(record, count);
        for (size_t i = 0; i < count; ++i)
            Fill(*block.elemento, elements + i * block.elemento->tamanho, random);
    }
}

std::string Encode(const DescricaoRegistro& description, const void* record) {
    CCFEscritorMensagem writer;
    writer.Escreve(description, record, 1);
    return writer.Bytes();
}

bool IsRefused(const DescricaoRegistro& description, std::string_view message) {
    AnyRecord record(description);
    try {
        CCFLeitorMensagem reader(message);
        reader.Le(description, record.Get(), 1);
        reader.ExigeFim();
        return false;
    } catch (const CCFMensagemInvalida&) {
        return true;
    }
}

// A member that is missing from the comparison, or bound to no block, shows here.
void CheckEveryBlockCounts(const DataObjectClass& type, const CCFDadosRegBase& filled) {
    for (const DescricaoBloco& block : type.record.blocos) {
        EXPECT_EQ(block.Contagem(type.inner(filled)), 0u);
        EXPECT_EQ(block.Dados(type.inner(filled)), nullptr);

        AnyRecord lacking(type.record, 1);
        block.Libera(lacking.Get());
        block.Aponta(lacking.Get(), 5, nullptr);
        const auto other = type.create();
        type.read(*other, lacking.Get());
        EXPECT_FALSE(*other == filled) << "block at " << block.posicaoPonteiro;
    }
}

}  // namespace

void FillRecord(const DescricaoRegistro& description, void* record, unsigned seed) {
    std::minstd_rand random(seed);
    Fill(description, static_cast<std::byte*>(record), random);
}

void CheckDataObject(const DataObjectClass& type) {
    AnyRecord source(type.record, 1);
    AnyRecord otherSource(type.record, 2);
    const auto filled = type.create();
    type.read(*filled, otherSource.Get());
    type.read(*filled, source.Get());
    EXPECT_TRUE(*type.create() == *type.create());
    EXPECT_FALSE(*filled == *type.create());

    AnyRecord written(type.record);
    type.write(*filled, written.Get());
    EXPECT_TRUE(written.Equals(source));
    CheckEveryBlockCounts(type, *filled);

    const auto copy = type.clone(*filled);
    EXPECT_TRUE(*copy == *filled);
    type.assign(*copy, *copy);
    copy->Copiar(copy.get());
    EXPECT_TRUE(*copy == *filled) << "self-assignment";

    type.read(*copy, otherSource.Get());
    EXPECT_FALSE(*copy == *filled);
    type.assign(*copy, *filled);
    EXPECT_TRUE(*copy == *filled);
    type.read(*copy, otherSource.Get());
    *copy = *filled;
    EXPECT_TRUE(*copy == *filled) << "assignment through the root class";

    copy->Limpar();
    EXPECT_TRUE(*copy == *type.create());
    EXPECT_FALSE(*copy == *filled);
}

void CheckWireForm(const DescricaoRegistro& description) {
    ASSERT_FALSE(description.blocos.empty());
    AnyRecord source(description, 1);
    const std::string message = Encode(description, source.Get());

    AnyRecord received(description);
    CCFLeitorMensagem reader(message);
    reader.Le(description, received.Get(), 1);
    reader.ExigeFim();
    EXPECT_TRUE(received.Equals(source));

    AnyRecord copy(description);
    description.Copia(copy.Get(), source.Get());
    for (const size_t offset : description.posicoesReservadas)
        std::memset(copy.Get() + offset, 0xAB, sizeof(void*));
    EXPECT_EQ(Encode(description, copy.Get()), message) << "an address reached the wire";

    for (size_t length = 0; length < message.size(); length += 1 + message.size() / 200)
        ASSERT_TRUE(IsRefused(description, std::string_view(message).substr(0, length))) << "cut at " << length;
    EXPECT_TRUE(IsRefused(description, std::string_view(message).substr(0, message.size() - 1)));

    AnyRecord empty(description);
    for (const DescricaoBloco& block : description.blocos) {
        for (const size_t claimed : {size_t{1}, block.contagemMaxima, SIZE_MAX}) {
            std::string lie = Encode(description, empty.Get());
            block.Aponta(lie.data(), claimed, lie.data());
            EXPECT_TRUE(IsRefused(description, lie)) << "count at " << block.posicaoContagem;
        }
    }
}
