# file 14722 of QVXAgent
buffer query error error record level level socket patch 75288
commit queue agent agent gauge request socket queue query agent cache query rollback config 80786
schema service stream patch session request audit metric agent pool schema access table 40762
request socket ga