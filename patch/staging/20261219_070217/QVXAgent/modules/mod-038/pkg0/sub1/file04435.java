# file 4435 of QVXAgent
etry schema 39821
request pool channel handler module pool session access index cache 53228
report window cache user timeout patch metric request handler 88954
stream value role role window token rollback socket handler retry 45905
retry level client level batch stream metric cache report agent 86023
agent config server server user commit 2413
debug debug socket request batch window host interval socket 53518
debug agent reco