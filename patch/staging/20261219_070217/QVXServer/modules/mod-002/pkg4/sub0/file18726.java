# file 18726 of QVXServer
on access index cache 53228
report window cache user timeout patch metric request handler 88954
stream value role role window token rollback socket handler retry 45905
retry level client level batch stream metric cache report agent 86023
agent config server server user commit 2413
debug debug socket request batch window host interval socket 53518
debug agent record retry batch error gauge 29165
metric role schema level schema handler patch session timeout 14486
service cache gauge report client 59546
handler host index trace gaug