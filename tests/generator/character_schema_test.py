#!/usr/bin/env python3
"""Character and party files as the programs write them, and the version 1 example of
docs/character-file.md, are valid against dist/qel-character.schema.json; the schema refuses what the
reader refuses on its own; and qel reads the documented example.

usage: character_schema_test.py WRITE_SAMPLES QEL SCHEMA DOC
"""
import copy
import json
import pathlib
import re
import subprocess
import sys
import tempfile

SKIP = 77  # ctest's SKIP_RETURN_CODE for this test

try:
    import jsonschema
except ImportError:
    print("SKIPPED: python3-jsonschema is not installed (tools/setup test installs it)")
    sys.exit(SKIP)

write_samples, qel, schema_path, doc_path = sys.argv[1:5]
schema = json.loads(pathlib.Path(schema_path).read_text(encoding="utf-8"))
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def valid(document):
    return validator.is_valid(document)


with tempfile.TemporaryDirectory() as folder:
    subprocess.run([write_samples, folder], check=True)
    written = {}
    for name in ("Maren.tolvenar", "Tobin.tolvenar", "Table.tolvenar-party"):
        text = (pathlib.Path(folder) / name).read_text(encoding="utf-8")
        written[name] = json.loads(text)
        errors = [error.message for error in validator.iter_errors(written[name])]
        check(not errors, f"{name} does not fit the schema: {errors}")
        run = subprocess.run([qel, "character", str(pathlib.Path(folder) / name)], capture_output=True, text=True)
        check(run.returncode == 0 and run.stderr == "", f"qel character refuses {name}: {run.stderr}")
    check(written["Tobin.tolvenar"]["rules"]["kind"] == "custom", "Tobin was made under custom rules")
    check(len(written["Table.tolvenar-party"]["rules_files"]) == 1, "the party embeds one rules file")

    # What the reader refuses from the file alone, the schema refuses too.
    def changed(path, value):
        document = copy.deepcopy(written["Maren.tolvenar"])
        target = document
        for key in path[:-1]:
            target = target[key]
        target[path[-1]] = value
        return document

    hostile = {
        "a newer version": changed(["version"], 2),
        "another format": changed(["format"], "qel-rules"),
        "a rolled 19": changed(["rolled_scores", 3], 19),
        "an adjusted 256": changed(["adjusted_scores", 0], 256),
        "an escape in the name": changed(["name"], "\x1b]0;x\x07"),
        "a C1 control in the name": changed(["name"], "Ma\u0085ren"),
        "a name of 256 characters": changed(["name"], "x" * 256),
        "an unknown key": changed(["colour"], "red"),
        "a percentile of 0": changed(["strength_percentile"], 0),
        "method 7": changed(["rolling_method"], 7),
        "a local time": changed(["made"], "2026-12-14T19:23:43+01:00"),
        "an upper-case digest": changed(["rules"], {"kind": "custom", "sha256": "A" * 64, "path": "/x", "name": ""}),
    }
    for what, document in hostile.items():
        check(not valid(document), f"the schema takes {what}")
    party = copy.deepcopy(written["Table.tolvenar-party"])
    party["members"] = []
    check(not valid(party), "the schema takes a party without members")

    # The documented example: valid, and read by qel as the page says.
    doc = pathlib.Path(doc_path).read_text(encoding="utf-8")
    examples = re.findall(r"```json\n(.*?)```", doc, re.S)
    check(len(examples) == 1, f"the page holds one JSON example, not {len(examples)}")
    example = json.loads(examples[0])
    check(example["version"] == 1, "the example is of version 1")
    errors = [error.message for error in validator.iter_errors(example)]
    check(not errors, f"the documented example does not fit the schema: {errors}")
    check(example == written["Maren.tolvenar"] | {"rules": example["rules"]},
          "the documented example is what the program writes for Maren")
    example_file = pathlib.Path(folder) / "Example.tolvenar"
    example_file.write_text(examples[0], encoding="utf-8")
    run = subprocess.run([qel, "character", str(example_file)], capture_output=True, text=True)
    said = re.search(r"`qel character Maren.tolvenar` prints `([^`]*)`", doc)
    check(run.returncode == 0, f"qel character refuses the example: {run.stderr}")
    check(said is not None and run.stdout == said.group(1) + "\n",
          f"qel character prints {run.stdout!r}, the page says {said and said.group(1)!r}")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
