# file 14416 of QVXAgent
ig schema module service 7
socket query pool value 51905
status session channel schema pool cache field interval client handler field token 62463
trace socket table response agent cache interval client 54329
session status status window role window 91724
batch queue session access config response update value timeout stream session cache 37507
rollback report handler gauge patch status retry record port 94912
gauge cache socket rollback 28123
schema trace rollback channel table request buffer access 34364
update debug interval rollback query gauge thread update host table channel 48687
timeout index request buffer warning socket update port field field host thread interval channel 20529
counter table channel cache client role report access 72103
module server level update window status handler schema 43559
agent report schema gauge queue 30091
config user session handler channel batch rollback gauge interval field config 75498
audit host server batch trace handler table agent trace token timeout pool record rollback 63267
service record batch response report query batch agent field module query status window 27241
module trace value role pool user 96603
role channel user handler schema timeout 287