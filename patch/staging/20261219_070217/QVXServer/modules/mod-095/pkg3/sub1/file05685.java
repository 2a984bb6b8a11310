# file 5685 of QVXServer
port agent patch query audit queue rollback buffer rollback buffer schema 72864
cache port access buffer port stream counter counter port socket 77167
debug client module gauge record warning 19208
gauge channel pool thread audit status value 90118
batch batch field audit window schema 98572
patch level response cache metric audit metric token buffer 20127
client role token config counter counter user session agent service access 73304
queue port token queue 10076
metric socket commit po